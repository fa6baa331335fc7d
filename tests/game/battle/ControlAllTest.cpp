/*
 * Tests the player control of a battle from the moment it is enabled: it asks the backend for the
 * account's loadout, applies the reply and spawns the parts, and then lets a finger steer the ship
 * while time slows down without a touch. The fixture loads the scene with the control disabled, so
 * a test can first store the account, address and key and choose a real or a scripted backend.
 * Wake enables the control, and stepping the engine carries out the rest. Failures are read from
 * two popups, one for errors and one for notices, and from the log and the store.
 */
#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/input/InputService.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/backend/AccountValues.h"
#include "game/backend/LoadoutCache.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/StringCipher.h"
#include "game/backend/Texts.h"
#include "game/battle/ControlAll.h"
#include "game/battle/Texts.h"
#include "game/menus/ERROR.h"
#include "game/menus/ScaneLoadSc.h"
#include "game/menus/Texts.h"
#include "game/menus/tanchuang.h"
#include "game/modules/ModuleTypes.h"
#include "game/planes/lttj5Control.h"
#include "game/planes/showControl.h"
#include "server/ProtocolCodec.h"
#include "tests/TempDir.h"
#include "tests/game/battle/ScaleProbe.h"
#include "tests/game/planes/PlaneFixture.h"
#include "tests/server/FakeBackend.h"
#include "tests/server/ServerProcess.h"

using namespace game;

namespace {

const backend::CipherConfig kConfig{"K3y!ab12", "iv-87654", "Fx9#rep1"};
constexpr const char* kSettings = R"({"cipherKey": "K3y!ab12", "cipherIv": "iv-87654", "replyKey": "Fx9#rep1"})";
constexpr const char* kSessionKey = "S3ss!on7";
// Eight bytes like the session key, so it is acceptable as a replacement.
constexpr const char* kNextKey = "N3xtKey8";

// A backend that answers every profile request with one fixed text, sealed as the real one
// seals it with the session key the test stored (or sent as it is).
struct FakeBackend : server::testing::FakeBackend {
    // The text is sealed once, with kSessionKey. A test that signs in with another key could not
    // open this reply.
    explicit FakeBackend(const std::string& plain, bool sealed = true)
        : server::testing::FakeBackend(
              {{"/profile", sealed ? server::SealSessionReply(kConfig, kSessionKey, plain) : plain}}) {}
};

using battletest::ScaleProbe;

// The planes' test battle with the player control disabled until the test wakes it.
struct Control : PlaneEngine {
    GameManager* gm = nullptr;
    engine::GameObject* login = nullptr;
    engine::GameObject* player = nullptr;
    ControlAll* control = nullptr;
    backend::StringCipher cipher{kConfig};
    tests::TempDir serverDir;
    // Declared after its directory, so the server is stopped before the directory is removed.
    std::unique_ptr<server::testing::ServerProcess> loopback;

    // The order counts: the part types are registered before the scene is loaded, and the login
    // object is switched off before the first step runs. The game manager is fetched only after
    // that step.
    Control() : PlaneEngine(kSettings) {
        RegisterModuleTypes(e().registry());  // the loadout's shield, secondary and wingman parts
        e().LoadSceneNow("planetest");
        login = e().Find("Login");
        player = e().Find("Player");
        control = player->GetComponent<ControlAll>();
        login->SetActive(false);
        Step();
        gm = &GameManager::GetInstance();
    }
    // The engine's connections close before the server goes, or it waits out their keep-alive.
    ~Control() override { engine.reset(); }
    // The loopback backend, started once a test asks for it.
    server::testing::ServerProcess& Loopback() {
        if (!loopback) loopback = std::make_unique<server::testing::ServerProcess>(serverDir.path(), kConfig);
        return *loopback;
    }
    engine::SecurePrefs& store() { return engine::DeviceStores::Get().secure(); }
    backend::AccountValues values() { return backend::AccountValues(store()); }
    // What the start screen leaves behind: the address, the account and a session key.
    void SignedIn(const std::string& base, const char* sessionKey = kSessionKey) {
        values().StoreServerBase(kConfig, base);
        store().SetString(backend::AccountIdKey, cipher.EncryptDefault("object-7"));
        store().SetString(backend::AccountNameKey, cipher.EncryptDefault("Pilot"));
        store().SetString(backend::SessionKeyKey, cipher.EncryptDefault(sessionKey));
    }
    // Enabling alone does not finish the start; the control's start step runs as the engine steps
    // on.
    void Wake() { control->SetEnabled(true); }
    // Empty text means that the error popup has not been shown. The same holds for the notice
    // popup below.
    std::string ErrorShown() { return e().Find(menus::ErrorPopupName)->GetComponent<menus::ERROR>()->msg->text; }
    std::string PopupShown() { return e().FindWithTag(menus::PopupTag)->GetComponent<menus::tanchuang>()->msg->text; }
    engine::Transform& Totem(const char* path) { return e().Find(path)->transform(); }
    bool Spawned() { return control->planeNow != nullptr; }
    // Records fill the slots from the front, and slots beyond the list stay empty.
    void Cache(const std::vector<std::optional<backend::LoadoutRecord>>& records) {
        backend::LoadoutSlots slots;
        for (std::size_t i = 0; i < records.size(); ++i) slots[i] = records[i];
        values().WriteLoadoutCache(slots);
    }
};

// The level is fixed at 1, since these tests only care about name, category and whether the part
// is equipped.
backend::LoadoutRecord Part(const char* name, std::string_view category, const char* flag = "on") {
    return backend::MakeLoadoutRecord(name, category, "1", flag);
}

TEST_F(Control, ASignedInAccountGetsTheBackendsDefaultLoadout) {
    auto& server = Loopback();
    // As the start screen leaves it: an account the service issued, and its session.
    values().StoreServerBase(kConfig, server.base());
    store().SetString(backend::AccountIdKey, cipher.EncryptDefault(server.IssueObjectId("device-1")));
    store().SetString(backend::AccountNameKey, cipher.EncryptDefault("Pilot"));
    // The session is fetched here with a plain client, because the control expects a key to be in
    // the store when it wakes.
    const auto identity = backend::MakeIdentityRequest(values().Inputs(kConfig));
    httplib::Client http(server.base());
    // The address holds raw base64 characters, which the client would otherwise escape, and the
    // backend would then read other values.
    http.set_url_encode(false);
    // The client already knows the base, so only the part after it is requested.
    const auto reply = http.Get(identity.Address().substr(server.base().size()));
    ASSERT_TRUE(reply);
    values().StoreIdentityReply(reply->body);
    ASSERT_TRUE(values().Inputs(kConfig).session.SessionKey);
    Wake();
    ASSERT_TRUE(Pump([&] { return Spawned(); }));
    Step();  // the parts start
    EXPECT_EQ(gm->PlaneLevel, 60);
    EXPECT_EQ(gm->HuDunLevel, 60);
    EXPECT_EQ(gm->FuwuqiLevel, 60);
    EXPECT_EQ(gm->LiaojiLevel, 60);
    EXPECT_EQ(gm->HP, 1500);
    EXPECT_EQ(gm->lastHP, 1500);
    EXPECT_EQ(control->plane.name(), "plane_lttj5");
    // Both lists are in the same order: plane, shield, weapon, wingman.
    const char* names[] = {"PlanePart", "hudun", "WeaponPart", "WingmanPart"};
    engine::GameObject* parts[] = {control->planeNow.get(), control->hudunNow.get(), control->fuwuqiNow.get(),
                                   control->liaojiNow.get()};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(parts[i]) << i;
        EXPECT_EQ(parts[i]->name, names[i]);
        // Each part must hang on the player and sit exactly on it; otherwise it would not follow
        // the player's movement checked at the end.
        EXPECT_EQ(parts[i]->transform().parent(), &player->transform());
        EXPECT_NEAR(engine::Vector3::Distance(parts[i]->transform().position(), player->transform().position()), 0,
                    1e-5);
    }
    EXPECT_TRUE(parts[0]->GetComponent<lttj5Control>());
    const auto cache = values().ReadLoadoutCache();
    ASSERT_TRUE(cache);
    ASSERT_EQ(cache->size(), 20u);
    EXPECT_EQ((*cache)[0], backend::MakeLoadoutRecord("lttj5", backend::PlaneCategory, "60", backend::OnValue));
    EXPECT_EQ((*cache)[3], backend::MakeLoadoutRecord("xhdd5", backend::WingmanCategory, "60", backend::OnValue));
    // The backend sends four records, so only the first four of the 20 slots are filled.
    for (std::size_t i = 4; i < 20; ++i) EXPECT_FALSE((*cache)[i]);
    EXPECT_EQ(ErrorShown(), "");
    // The parts follow the finger's object.
    player->transform().SetPosition({1, -2, 0});
    EXPECT_NEAR(engine::Vector3::Distance(parts[0]->transform().position(), {1, -2, 0}), 0, 1e-5);
}

// One row of the table: the code in the reply, the two multipliers it must set and the totem it
// must show.
struct Buff {
    int code;
    float allDep, enemyDep;
    int totem;  // 0: none shown
};

class BuffCodes : public Control, public ::testing::WithParamInterface<Buff> {};

TEST_P(BuffCodes, SetTheMultipliersAndShowTheirTotem) {
    const Buff b = GetParam();
    // Eleven fields: four parts with their levels, the next key, two numbers, two texts, the code
    // as the tenth and a last text. The four levels differ, so a mix-up between parts would show,
    // and one number is negative to prove that this is accepted.
    FakeBackend fake("lttj5#2&hjzj#3&sdmy5#4&xhdd5#6&" + std::string(kNextKey) + "&100&-7&x&y&" +
                     std::to_string(b.code) + "&z");
    SignedIn(fake.base());
    Wake();
    ASSERT_TRUE(Pump([&] { return Spawned(); }));
    EXPECT_FLOAT_EQ(gm->AllDep, b.allDep);
    EXPECT_FLOAT_EQ(gm->EnemyDep, b.enemyDep);
    EXPECT_EQ(gm->PlaneLevel, 2);
    EXPECT_EQ(gm->HuDunLevel, 3);
    EXPECT_EQ(gm->FuwuqiLevel, 4);
    EXPECT_EQ(gm->LiaojiLevel, 6);
    // The session key in the store must now be the one from the reply, encrypted with the default
    // key.
    EXPECT_EQ(cipher.DecryptDefault(values().StoredSession()), kNextKey);
    for (int t = 1; t <= 3; ++t) {
        const std::string badge = "HUD/TotemBadge/Frame/T" + std::to_string(t);
        const std::string panel = "P" + std::to_string(t);
        // The badge shows a totem by scale, 1 or 0, whereas the panel below switches whole objects
        // on and off.
        EXPECT_EQ(Totem(badge.c_str()).localScale().x, t == b.totem ? 1 : 0) << t;
        // Stays false if the panel has no child of that name, which fails the check only for the
        // totem that should be visible.
        bool shown = false;
        for (auto* p : e().Find("HUD/TotemPanel")->transform().children())
            if (p->gameObject().name == panel) shown = p->gameObject().activeSelf();
        EXPECT_EQ(shown, t == b.totem) << t;
    }
    // The badge plays its show animation whatever the code.
    EXPECT_TRUE(
        e().Find("HUD/TotemBadge")->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().IsName("Pulse"));
}

// Code 1 raises the first multiplier, code 2 lowers the second and code 3 does both by its own
// amounts. An unknown code such as 7 acts like 0: both stay 1 and no totem shows.
INSTANTIATE_TEST_SUITE_P(Table, BuffCodes,
                         ::testing::Values(Buff{0, 1, 1, 0}, Buff{1, 1.08f, 1, 1}, Buff{2, 1, 0.8f, 2},
                                           Buff{3, 1.1f, 0.85f, 3}, Buff{7, 1, 1, 0}));

// A next key that is not 8 bytes is passed over: the old key stays and the loadout still comes.
class BadNextKeys : public Control, public ::testing::WithParamInterface<std::string> {};

// The bad key must not stop the rest of the reply: the multiplier for code 1, its totem and the
// cache are all still applied, and one log line records that the old key was kept.
TEST_P(BadNextKeys, KeepTheOldKeyAndSpawnTheLoadout) {
    FakeBackend fake("lttj5#2&hjzj#3&sdmy5#4&xhdd5#6&" + GetParam() + "&100&-7&x&y&1&z");
    SignedIn(fake.base());
    Wake();
    ASSERT_TRUE(Pump([&] { return Spawned(); }));
    EXPECT_EQ(cipher.DecryptDefault(values().StoredSession()), kSessionKey);
    EXPECT_EQ(LogLinesWith(menus::NextKeyKeptLog), 1);
    EXPECT_FLOAT_EQ(gm->AllDep, 1.08f);
    EXPECT_EQ(Totem("HUD/TotemBadge/Frame/T1").localScale().x, 1);
    EXPECT_EQ(ErrorShown(), "");
    EXPECT_TRUE(values().ReadLoadoutCache());
}

// The last: eight characters, sixteen bytes.
INSTANTIATE_TEST_SUITE_P(Table, BadNextKeys,
                         ::testing::Values("", "Short7", "N3xtKey89",
                                           "\u043a\u043b\u044e\u0447\u043a\u043b\u044e\u0447"));

struct BadReply {
    const char* name;
    std::string text;
    // A level starts at 5 here, so a 5 means that the reply failed before that level was set.
    float planeLevel, huDunLevel;  // what stays of the levels once the reply failed
    bool sealed = true;
};

class BadReplies : public Control, public ::testing::WithParamInterface<BadReply> {};

TEST_P(BadReplies, ShowTheErrorPopupAndSpawnNothing) {
    const BadReply r = GetParam();
    FakeBackend fake(r.text, r.sealed);
    SignedIn(fake.base());
    // An existing cache makes it visible that a failed reply removes it, so no stale loadout is
    // left behind.
    store().SetString(backend::LoadoutCacheKey, "[]");
    Wake();
    ASSERT_TRUE(Pump([&] { return !ErrorShown().empty(); }));
    EXPECT_EQ(ErrorShown(), menus::ErrorText);
    // The spawn comes some time after the reply, so a few more steps are needed before its absence
    // means anything.
    Step(10);
    EXPECT_FALSE(Spawned());
    EXPECT_FALSE(store().HasKey(backend::LoadoutCacheKey));
    EXPECT_EQ(gm->PlaneLevel, r.planeLevel);
    EXPECT_EQ(gm->HuDunLevel, r.huDunLevel);
    // Most of these texts contain a valid next key, yet it must not be stored when another part of
    // the reply is bad.
    EXPECT_EQ(cipher.DecryptDefault(values().StoredSession()), kSessionKey);
}

// Six more fields behind the four parts, which makes ten. A case that needs the full eleven adds
// one more at its end.
const std::string kTail = "&" + std::string(kNextKey) + "&100&200&x&y&1";
INSTANTIATE_TEST_SUITE_P(
    Table, BadReplies,
    ::testing::Values(BadReply{"TenFields", "lttj5#2&hjzj#3&sdmy5#4&xhdd5#6" + kTail, 5, 5},
                      BadReply{"NoLevelMark", "lttj5#2&hjzj#3&sdmy5-4&xhdd5#6" + kTail + "&z", 5, 5},
                      BadReply{"LevelNotANumber", "lttj5#2&hjzj#three&sdmy5#4&xhdd5#6" + kTail + "&z", 2, 5},
                      BadReply{"BalanceNotANumber", "lttj5#2&hjzj#3&sdmy5#4&xhdd5#6&N3xtKey8&lots&200&x&y&1&z", 2, 3},
                      BadReply{"Undecodable", "not a sealed reply", 5, 5, false}, BadReply{"Empty", "", 5, 5}),
    [](const auto& test) { return std::string(test.param.name); });

// The backend's loadout names a plane this client's codex does not hold: no ship could ever come,
// so the error popup shows and its button takes the player out of the battle.
TEST_F(Control, AReplyNamingAnUnknownPlaneShowsTheErrorPopupThatLeadsOut) {
    FakeBackend fake("nosuch#2&hjzj#3&sdmy5#4&xhdd5#6" + std::string("&") + kNextKey + "&100&200&x&y&1&z");
    SignedIn(fake.base());
    Wake();
    ASSERT_TRUE(Pump([&] { return !ErrorShown().empty(); }));
    EXPECT_EQ(ErrorShown(), menus::ErrorText);
    Step(10);
    EXPECT_FALSE(Spawned());
    // Calls what the popup's button would do. The scene load it starts is held by the navigator,
    // which is where the target scene can be read.
    e().Find(menus::ErrorPopupName)->GetComponent<menus::ERROR>()->LogOut();
    const auto& load = e().FindWithTag(menus::NavigatorTag)->GetComponent<menus::ScaneLoadSc>()->loadHandle();
    ASSERT_TRUE(load);
    EXPECT_EQ(load->scene, menus::OutScene);
}

TEST_F(Control, AForcedExitShowsTheNoticeAndNothingElse) {
    auto& server = Loopback();
    SignedIn(server.base(), "Refused1");  // a key the backend never gave out
    Wake();
    // The refusal belongs in the notice popup; the error popup must stay empty, so the player does
    // not get two messages.
    ASSERT_TRUE(Pump([&] { return !PopupShown().empty(); }));
    EXPECT_EQ(PopupShown(), menus::ForcedExitText);
    EXPECT_EQ(ErrorShown(), "");
    Step(10);
    EXPECT_FALSE(Spawned());
}

TEST_F(Control, ANetworkErrorShowsTheNetworkMessage) {
    // The account and key are complete, so the request is built and sent, and it fails only
    // because the test runs no server at that address.
    SignedIn("http://127.0.0.1:1");
    Wake();
    ASSERT_TRUE(Pump([&] { return !PopupShown().empty(); }));
    EXPECT_EQ(PopupShown(), menus::NetworkErrorText);
    EXPECT_EQ(ErrorShown(), "");
    // One line comes from the request and one from the HTTP layer, and each must appear exactly
    // once.
    EXPECT_EQ(LogLinesWith(backend::RequestErrorLogPrefix), 1);
    EXPECT_EQ(LogLinesWith("http: cannot reach http://127.0.0.1:1 ("), 1);
    EXPECT_FALSE(Spawned());
}

// No account is stored, so the request can't be built. The error popup is already up after one
// step, without waiting for a reply, and the remaining start work must still be done.
TEST_F(Control, WithoutASessionKeyThePopupShowsAndTheStartStepStillEnds) {
    // Time scale and fire flag are set to the opposite of what the start leaves, so that the
    // checks below prove it reset them.
    engine::Time::SetTimeScale(0.5f);
    gm->FIRE = true;
    Wake();
    Step();
    EXPECT_EQ(ErrorShown(), menus::ErrorText);
    EXPECT_EQ(LogLinesWith(battle::LoadoutNotSentLog), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(gm->FIRE);
    EXPECT_EQ(engine::Time::targetFrameRate(), 300);
    EXPECT_EQ(control->TuJian.get(), e().FindWithTag(menus::CodexTag));
}

// The stored loadout decides what is spawned, record by record.
struct Records : Control {
    Records() {
        Wake();
        Step();  // started, with no request sent
    }
    void Resolve(const std::vector<std::optional<backend::LoadoutRecord>>& records) {
        Cache(records);
        // Called directly, in place of a reply: the control reads the cache just written, so the
        // test decides every record.
        control->ResolveLoadoutTemplates();
        Step(6);  // the spawn comes 0.1 s later
    }
};

// Every category is present, so the spawn goes ahead. With two planes equipped, the one later in
// the slots replaces the earlier.
TEST_F(Records, AllFourPartsFoundSpawnTheLaterOfTwoPlanes) {
    Resolve({Part("lttj5", backend::PlaneCategory), Part("hjzj", backend::ShieldCategory),
             Part("show", backend::PlaneCategory), Part("sdmy5", backend::WeaponCategory),
             Part("xhdd5", backend::WingmanCategory)});
    ASSERT_TRUE(Spawned());
    EXPECT_TRUE(control->planeNow->GetComponent<showControl>());
    EXPECT_FALSE(control->findAll);
}

// Fewer than four parts found: no ship, so the error popup shows (its button leads out).
TEST_F(Records, TwoPlanesAndNoWingmanSpawnNothingAndShowTheErrorPopup) {
    // Four equipped records, but the second plane does not make up for the missing wingman: each
    // category has to be filled.
    Resolve({Part("lttj5", backend::PlaneCategory), Part("show", backend::PlaneCategory),
             Part("hjzj", backend::ShieldCategory), Part("sdmy5", backend::WeaponCategory)});
    EXPECT_FALSE(Spawned());
    EXPECT_FALSE(control->findAll);
    EXPECT_EQ(ErrorShown(), menus::ErrorText);
}

TEST_F(Records, AnUnequippedOrUnknownPartIsSkippedAndTheErrorPopupShows) {
    Resolve({Part("lttj5", backend::PlaneCategory), Part("hjzj", backend::ShieldCategory),
             Part("sdmy5", backend::WeaponCategory), Part("xhdd5", backend::WingmanCategory, "off")});
    EXPECT_FALSE(Spawned());
    EXPECT_EQ(ErrorShown(), menus::ErrorText);
    // Emptied so that the second round has to write the text anew to pass.
    e().Find(menus::ErrorPopupName)->GetComponent<menus::ERROR>()->msg->text.clear();
    // An empty slot at the front is passed over without ending the search; it is the unknown plane
    // name that leaves a category unfilled.
    Resolve({std::nullopt, Part("nosuch", backend::PlaneCategory), Part("hjzj", backend::ShieldCategory),
             Part("sdmy5", backend::WeaponCategory), Part("xhdd5", backend::WingmanCategory)});
    EXPECT_FALSE(Spawned());
    EXPECT_EQ(ErrorShown(), menus::ErrorText);
    // The count covers both rounds together.
    EXPECT_EQ(LogLinesWith(battle::UnknownPartLog), 2);
}

// The finger and the glide, with the player alive (as once the parts have added their health).
struct Finger : Control {
    ScaleProbe* probe = nullptr;
    engine::Camera* camera = nullptr;

    Finger() {
        // Needed because no parts are spawned in these tests, and without health the control
        // neither slows time nor takes a touch.
        gm->lastHP = 100;
        Wake();
        probe = &e().CreateGameObject("probe").AddComponent<ScaleProbe>();
        camera = engine::Camera::main();
        Step();  // started: a touch in the frame the control wakes comes before its start
    }
    // Pointer events are in screen coordinates, while the tests think in world positions.
    engine::Vector2 ScreenOf(engine::Vector3 world) {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Press(engine::Vector3 world) {
        // An event is only queued here; the step that follows lets the control read it.
        engine::InputService::Get().PushPointer(0, engine::PointerPhase::Down, ScreenOf(world));
        Step();
    }
    void MoveTo(engine::Vector3 world) {
        engine::InputService::Get().PushPointer(0, engine::PointerPhase::Move, ScreenOf(world));
        Step();
    }
    void Lift() {
        // Lifts at the ship's own position, so the pointer makes no jump on its way up.
        engine::InputService::Get().PushPointer(0, engine::PointerPhase::Up, ScreenOf(player->transform().position()));
        Step();
    }
    // The dark layer is the player's first child, and its alpha tells how far it has faded in.
    float overlay() {
        return player->transform().GetChild(0).gameObject().GetComponent<engine::SpriteRenderer>()->color.a;
    }
    // Frames until n more physics steps have run (or the game stands still).
    void Steps(std::size_t n) {
        const std::size_t until = probe->scales.size() + n;
        while (probe->scales.size() < until && engine::Time::timeScale() > 0) Step();
    }
};

// The first 51 recorded steps run at full speed, then each takes off 0.06: 0.94 after the first
// and 1 - 16 * 0.06 = 0.04 after the sixteenth. The seventeenth would give -0.02 and is held at 0.
TEST_F(Finger, AfterASecondTheGameGlidesToAStandstillInSeventeenSteps) {
    Steps(200);
    const auto& s = probe->scales;
    ASSERT_EQ(s.size(), 51u + 17u);  // no step runs once the time scale is 0
    for (std::size_t i = 0; i < 51; ++i) ASSERT_EQ(s[i], 1) << i;
    EXPECT_NEAR(s[51], 0.94f, 1e-6);
    EXPECT_NEAR(s[66], 0.04f, 1e-6);
    EXPECT_EQ(s[67], 0);
    EXPECT_NEAR(overlay(), 0.7f, 1e-6);
    // Frames still pass while time stands still, but they must add no physics step.
    Step(100);
    EXPECT_EQ(s.size(), 68u);
}

// A touch brings back full speed and clears the overlay at once, with no gliding up. After the
// lift the wait is longer than at the start: 101 recorded steps at full speed against 51.
TEST_F(Finger, ATouchResumesAndALiftGlidesAgainTwoSecondsLater) {
    Steps(200);
    ASSERT_EQ(engine::Time::timeScale(), 0);
    Press(player->transform().position());
    EXPECT_TRUE(control->dragging);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(overlay(), 0);
    probe->scales.clear();
    Lift();
    EXPECT_FALSE(control->dragging);
    Steps(101);
    for (std::size_t i = 0; i < 101; ++i) ASSERT_EQ(probe->scales[i], 1) << i;
    EXPECT_LT(probe->scales[101], 1);
}

// Each wait of 90 steps is shorter than the two seconds, but both together are longer. Speed can
// only hold if the second touch starts the wait afresh.
TEST_F(Finger, ReTouchingWithinTwoSecondsKeepsNormalSpeed) {
    Press(player->transform().position());
    Lift();
    probe->scales.clear();
    Steps(90);
    Press(player->transform().position());
    Lift();
    Steps(90);
    for (float s : probe->scales) ASSERT_EQ(s, 1);
}

TEST_F(Finger, TheDragIsRelativeAndClampedToThePlayArea) {
    const engine::Vector3 start = player->transform().position();
    Press(start + engine::Vector3{0.3f, 0.2f, 0});  // off the centre: the grab offset stays
    // The finger moves by 1 in both directions, so the ship does too. Had it jumped to the finger,
    // it would be 1.3 and 1.2 from its start.
    MoveTo(start + engine::Vector3{1.3f, 1.2f, 0});
    EXPECT_NEAR(player->transform().position().x, start.x + 1, 0.02);
    EXPECT_NEAR(player->transform().position().y, start.y + 1, 0.02);
    // Far outside on purpose: the ship stops at the limits, 2.15 to either side, 4.74 at the top
    // and -4.78 at the bottom.
    MoveTo({3.3f, 9, 0});
    EXPECT_NEAR(player->transform().position().x, 2.15f, 1e-5);
    EXPECT_NEAR(player->transform().position().y, 4.74f, 1e-5);
    MoveTo({-4, -9, 0});
    EXPECT_NEAR(player->transform().position().x, -2.15f, 1e-5);
    EXPECT_NEAR(player->transform().position().y, -4.78f, 1e-5);
    Lift();
    // With the finger up, a move event must not steer, so the ship keeps its last place.
    MoveTo({0, 0, 0});
    EXPECT_NEAR(player->transform().position().x, -2.15f, 1e-5);
}

// Without health the glide would stop time for good: before the parts came, at 0, after game over.
class NoHealth : public Control, public ::testing::WithParamInterface<float> {};

TEST_P(NoHealth, NeitherGlidesNorTakesATouch) {
    gm->lastHP = GetParam();
    Wake();
    // Far more steps than the first glide needs, so a time scale still at 1 means that no glide
    // began.
    Step(200);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // An accepted touch would set the time scale back to 1, so starting from 0 shows that the
    // touch was ignored and the pause was kept.
    engine::Time::SetTimeScale(0);  // paused from elsewhere
    engine::InputService::Get().PushPointer(0, engine::PointerPhase::Down, [&] {
        const auto s = engine::Camera::main()->WorldToScreenPoint(player->transform().position());
        return engine::Vector2{s.x, s.y};
    }());
    Step();
    EXPECT_FALSE(control->dragging);
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, NoHealth, ::testing::Values(0.0f, -20.0f));

}  // namespace
