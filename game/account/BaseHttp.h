#pragma once

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/backend/BackendRequest.h"

namespace game::account {

// The start screen's version gate. GetLevel (at start when `zhudong`, and after every identity
// reply that starts a session) asks the backend for the client version and shows `LoginBT` when
// it matches `CurV`, or a message saying why not; gogogo opens the home scene.
//
// After a matching version:
//   1. AnnouncementPrefetch: the announcement cache fetched once per login.
//   2. 1 s after the announcements are stored: AnnouncementPrefetch again by name, which finds
//      the cache present and only resets the shown flag.
class BaseHttp : public engine::Behaviour {
public:
    bool zhudong = true;
    std::string CurV;
    std::string Caozuo;
    engine::ObjectRef<engine::Text> msg;
    engine::ObjectRef<engine::GameObject> MSG;
    engine::ObjectRef<engine::GameObject> LoginBT;

    void Start() override;
    void GetLevel();
    void AnnouncementPrefetch();
    void gogogo();

    static void Reflect(engine::Reflection<BaseHttp>& r) {
        r.field("zhudong", &BaseHttp::zhudong)
            .field("CurV", &BaseHttp::CurV)
            .field("Caozuo", &BaseHttp::Caozuo)
            .field("msg", &BaseHttp::msg)
            .field("MSG", &BaseHttp::MSG)
            .field("LoginBT", &BaseHttp::LoginBT)
            .method("GetLevel", &BaseHttp::GetLevel)
            .method("AnnouncementPrefetch", &BaseHttp::AnnouncementPrefetch)
            .method("gogogo", &BaseHttp::gogogo);
    }

    // What its request does with the reply; public so that a fuzz target can hand it any.
    void OnVersion(const std::optional<std::string>& s);

private:
    void ShowLoginButton();
    void Show(std::string_view text);
};

}  // namespace game::account
