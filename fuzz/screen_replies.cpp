// Every screen's reply reader, from the decoded text on: whatever the fields hold, a reader
// shows a message, stores what it read or stops; it never crashes. Each screen runs in its own
// scene (the game's), made once; the first byte chooses the reader, the second whether the reply
// decoded at all, the rest is the decoded text (and the body, for the readers that keep it).
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzFolder.h"
#include "app/GameTypes.h"
#include "engine/net/HttpService.h"
#include "engine/settings/Settings.h"
#include "engine/store/DeviceStores.h"
#include "engine/time/Engine.h"
#include "game/account/BaseHttp.h"
#include "game/account/TesselLogin.h"
#include "game/backend/Texts.h"
#include "game/battle/ControlAll.h"
#include "game/menus/ScaneLoadSc.h"
#include "game/screens/ControlAll_CangkuShow.h"
#include "game/screens/ControlAll_HomeShow.h"
#include "game/screens/EqAlive.h"
#include "game/screens/TJ_List.h"
#include "game/screens/chengjiu.h"
#include "game/screens/getGold.h"
#include "game/screens/getGonggao.h"
#include "game/screens/getcdk.h"
#include "game/screens/shangdian.h"

namespace {

using game::backend::BackendReply;

constexpr float kFrame = 1.0f / 60;

const FuzzFolder& Folder() {
    static const FuzzFolder folder("screens");
    return folder;
}

// One scene of the game, loaded once, its navigator kept from leaving it.
class Screen {
public:
    explicit Screen(std::string scene) : scene_(std::move(scene)) {
        app::RegisterAllTypes(e_);
        engine::Settings s = engine::Settings::FromJson(
            R"({"cipherKey": "K3y!ab12", "cipherIv": "iv-87654", "replyKey": "Fx9#rep1",
                "serverBase": "http://127.0.0.1:1", "httpTimeoutMs": 200, "storeProfile": "fuzz"})");
        s.Set("storeDir", (Folder().path() / scene_).string());
        engine::DeviceStores::Get().UseSettings(std::move(s));
        Load();
    }

    engine::Engine& Enter() {
        e_.Tick(kFrame);  // makes it current
        if (e_.activeSceneName() != scene_) Load();
        return e_;
    }
    // Frames until the requests a reader sent have ended (the backend is nowhere).
    void Settle() {
        for (int frame = 0; frame < 3; ++frame) e_.Tick(kFrame);
        if (auto* http = e_.GetService<engine::HttpService>())
            for (int i = 0; i < 200 && http->client().inFlight() > 0; ++i) http->client().Poll();
    }

private:
    void Load() {
        e_.LoadSceneNow(scene_);
        for (int frame = 0; frame < 3; ++frame) e_.Tick(kFrame);
        if (auto* nav = e_.FindObjectOfType<game::menus::ScaneLoadSc>()) nav->transition = false;
        // The test battle holds its player control back until a test wakes it; its reader needs
        // it started, as it always is in a battle.
        if (auto* control = e_.FindObjectOfType<game::ControlAll>(); control && !control->IsEnabled()) {
            control->SetEnabled(true);
            e_.Tick(kFrame);
        }
    }

    engine::Engine e_{{.assets = LANEWING_FUZZ_ASSETS, .seed = 1, .echoLog = false}};
    std::string scene_;
};

Screen& Of(const std::string& scene) {
    static std::map<std::string, std::unique_ptr<Screen>> screens;
    auto& s = screens[scene];
    if (!s) s = std::make_unique<Screen>(scene);
    return *s;
}

// A reader: its scene and what it does with a reply.
struct Reader {
    const char* scene;
    std::function<void(engine::Engine&, const BackendReply&)> read;
};

template <class T, class F>
Reader On(const char* scene, F f) {
    return {scene, [f](engine::Engine& e, const BackendReply& r) {
                if (T* t = e.FindObjectOfType<T>()) f(*t, r);
            }};
}

const std::vector<Reader>& Readers() {
    using namespace game;
    using namespace game::menus;
    static const std::vector<Reader> readers{
        On<ControlAll_HomeShow>("home", [](auto& t, const auto& r) { t.HomeProfileReply(r); }),
        On<shangdian>("home", [](auto& t, const auto& r) { t.OfferReply(r); }),
        On<chengjiu>("home", [](auto& t, const auto& r) { t.OfferReply(r); }),
        On<getcdk>("home", [](auto& t, const auto& r) { t.GiftReply(r); }),
        On<getGonggao>("home", [](auto& t, const auto& r) { t.AnnouncementReply(r); }),
        On<ControlAll_CangkuShow>("warehouse", [](auto& t, const auto& r) { t.WarehouseProfileReply(r); }),
        On<TJ_List>("warehouse",
                    [](auto& t, const auto& r) { t.EquipmentCardReply(r, std::string(backend::QueryAction)); }),
        On<TJ_List>("warehouse",
                    [](auto& t, const auto& r) { t.EquipmentCardReply(r, std::string(backend::EquipAction)); }),
        On<TJ_List>("warehouse",
                    [](auto& t, const auto& r) { t.EquipmentCardReply(r, std::string(backend::UpgradeAction)); }),
        On<EqAlive>("warehouse", [](auto& t, const auto& r) { t.UnlockGateReply(r); }),
        On<getGold>("settlement", [](auto& t, const auto& r) { t.Booked(r); }),
        On<account::TesselLogin>("out", [](auto& t, const auto& r) { t.OnIdentity(r.decoded, r.body); }),
        On<account::TesselLogin>("out", [](auto& t, const auto& r) { t.OnLoadout(r.decoded); }),
        On<account::BaseHttp>("out", [](auto& t, const auto& r) { t.OnVersion(r.decoded); }),
        On<ControlAll>("planetest", [](auto& t, const auto& r) { t.ApplyReply(r); }),
    };
    return readers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const Reader& reader = Readers()[data[0] % Readers().size()];
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    BackendReply reply{data[1] % 8 == 0 ? std::nullopt : std::optional<std::string>(text), text};
    Screen& screen = Of(reader.scene);
    engine::Engine& e = screen.Enter();
    try {
        reader.read(e, reply);
    } catch (const std::exception&) {
        // As the request's guard does in the game: the error ends the reader, logged.
    }
    screen.Settle();
    return 0;
}
