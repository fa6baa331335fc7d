// The game's battle scene in-process, its loadout from a stand-in backend: the trail follower
// wakes with the plane and trails it, and the frozen field says how to go on.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputService.h"
#include "engine/net/HttpService.h"
#include "engine/settings/Settings.h"
#include "engine/store/DeviceStores.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "game/backend/AccountValues.h"
#include "game/backend/StringCipher.h"
#include "game/backend/Texts.h"
#include "game/battle/GameManager.h"
#include "game/battle/WakeOnTag.h"
#include "game/modules/huandong.h"
#include "server/ProtocolCodec.h"
#include "tests/TempDir.h"
#include "tests/server/FakeBackend.h"

namespace {

// These three strings must equal those in kSettings: the test encrypts the stored account and
// seals the reply with them, while the game side gets its own from the settings.
const game::backend::CipherConfig kConfig{"K3y!ab12", "iv-87654", "Fx9#rep1"};
constexpr const char* kSettings = R"({"cipherKey": "K3y!ab12", "cipherIv": "iv-87654", "replyKey": "Fx9#rep1"})";
constexpr const char* kSessionKey = "S3ss!on7";
constexpr float kFrame = 1.0f / 60.0f;
// The ship's place on the screen at the start (world -3.5), where a touch finds it.
constexpr engine::Vector2 kShip{270, 144};

// Members are built in this order and destroyed in reverse, so the backend and the store folder
// outlive the engine that uses them. The backend must also be up before the constructor stores its
// address.
struct BattleScene : ::testing::Test {
    tests::TempDir stores{"battle-scene"};
    // The one reply served: four name#number entries for the loadout, then the session key and
    // further fields, joined by "&". It is sealed under the same session key that the constructor
    // puts in the store.
    server::testing::FakeBackend backend{
        {{"/profile", server::SealSessionReply(kConfig, kSessionKey,
                                               "lttj5#60&hjzj#60&sdmy5#60&xhdd5#60&" + std::string(kSessionKey) +
                                                   "&5000&100&50&0&0&0&100&x")}}};
    engine::Engine e{{.assets = LANEWING_ASSETS_DIR, .seed = 1, .echoLog = false}};
    engine::InputService& input = engine::InputService::Get();

    // The settings and the directory are set before the secure store is used, and the account is
    // stored before the scene is loaded, so that the battle finds an account to ask for its
    // loadout with.
    BattleScene() {
        app::RegisterAllTypes(e);
        engine::DeviceStores::Get().UseSettings(engine::Settings::FromJson(kSettings));
        engine::DeviceStores::Get().UseDirectory(stores.path());
        const game::backend::StringCipher cipher(kConfig);
        game::backend::AccountValues values(engine::DeviceStores::Get().secure());
        values.StoreServerBase(kConfig, backend.base());
        engine::SecurePrefs& store = engine::DeviceStores::Get().secure();
        store.SetString(game::backend::AccountIdKey, cipher.EncryptDefault("object-7"));
        store.SetString(game::backend::AccountNameKey, cipher.EncryptDefault("Pilot"));
        store.SetString(game::backend::SessionKeyKey, cipher.EncryptDefault(kSessionKey));
        e.LoadSceneNow("endless");
    }
    // One frame, the replies in flight first, as the headless game runs them.
    void Frame() {
        // Waits in real time, up to 5000 rounds of at least 1 ms, without advancing the game.
        // Frame counts in the tests therefore do not depend on how fast the backend answers. After
        // the last round the frame goes ahead even if a reply is still out.
        if (auto* http = e.GetService<engine::HttpService>())
            for (int i = 0; i < 5000 && http->client().inFlight() > 0; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                http->client().Poll();
            }
        e.Tick(kFrame);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Call it only once the plane has spawned: the lookup's result is dereferenced unchecked.
    engine::GameObject& plane() { return *engine::GameObject::FindWithTag(game::battle::PlayerTag); }
    // Inactive objects are found by no name: through the one that wakes it.
    engine::GameObject& trail() { return *e.Find("TrailStart")->GetComponent<game::WakeOnTag>()->target; }
    // The prompt is reached through its parent's transform because it may be inactive, and a
    // search by name would then miss it.
    bool prompted() { return e.Find("HUD")->transform().Find("TouchPrompt")->gameObject().activeSelf(); }
};

TEST_F(BattleScene, TheTrailWakesWithThePlaneAndTrailsItWithALag) {
    EXPECT_FALSE(trail().activeSelf()) << "no plane yet";
    // Gives the plane up to 120 frames, two seconds of game time, to appear, and stops at the
    // first frame that has it.
    for (int i = 0; i < 120 && !engine::GameObject::FindWithTag(game::battle::PlayerTag); ++i) Frame();
    ASSERT_TRUE(engine::GameObject::FindWithTag(game::battle::PlayerTag)) << "the loadout came";
    Frames(2);
    ASSERT_TRUE(trail().activeSelf());
    // The finger takes the ship and drags it right for a second, then holds it there.
    input.PushPointer(0, engine::PointerPhase::Down, kShip);
    // No Up is ever pushed, so the finger stays down through the rest of the test.
    Frames(40);
    ASSERT_TRUE(trail().GetComponent<game::huandong>()->running());
    for (int i = 1; i <= 60; ++i) {
        // 3 pixels a frame for 60 frames: the finger goes from x 270 to 450 at the same height.
        input.PushPointer(0, engine::PointerPhase::Move, {kShip.x + 3.0f * float(i), kShip.y});
        Frame();
    }
    const float shipX = plane().transform().position().x, trailX = trail().transform().position().x;
    EXPECT_GT(shipX, 1.5f);
    // The two bounds belong together: a trail that copied the ship's place would fail this one, a
    // trail that stood still the next.
    EXPECT_LT(trailX, shipX - 0.05f) << "behind the ship";
    EXPECT_GT(trailX, 0.5f) << "but on its way";
    // The finger rests for a second, so the ship stops and the trail can close the gap to within
    // 0.01.
    Frames(60);
    EXPECT_NEAR(trail().transform().position().x, plane().transform().position().x, 0.01f) << "settled on it";
    EXPECT_NEAR(trail().transform().position().y, plane().transform().position().y, 0.01f);
}

TEST_F(BattleScene, TheFrozenFieldAsksForATouchAndTheTouchGoesOn) {
    // The loop ends at the freeze or after 300 frames, five seconds; the check after it tells the
    // two apart.
    for (int i = 0; i < 300 && engine::Time::timeScale() > 0; ++i) Frame();
    ASSERT_EQ(engine::Time::timeScale(), 0) << "the glide stood the battle still";
    // One more frame, ticked with time already standing still, for the prompt to come up.
    Frame();
    EXPECT_TRUE(prompted());
    input.PushPointer(0, engine::PointerPhase::Down, kShip);
    Frames(2);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(prompted());
}

}  // namespace
