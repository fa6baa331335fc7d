#pragma once

#include <string>
#include <string_view>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/backend/BackendReply.h"
#include "game/menus/Texts.h"

namespace game::menus {

// The announcements panel: the six texts the start screen cached, shown once; fetched here when
// the cache is missing.
class getGonggao : public engine::Behaviour {
public:
    std::string Caozuo{AnnouncementCacheKey};
    engine::ObjectRef<engine::Text> show1, show2, show3, show4, show5, show6;

    void Start() override;
    void GetLevel();

    static void Reflect(engine::Reflection<getGonggao>& r) {
        r.field("Caozuo", &getGonggao::Caozuo)
            .field("show1", &getGonggao::show1)
            .field("show2", &getGonggao::show2)
            .field("show3", &getGonggao::show3)
            .field("show4", &getGonggao::show4)
            .field("show5", &getGonggao::show5)
            .field("show6", &getGonggao::show6)
            .method("GetLevel", &getGonggao::GetLevel);
    }

    // What its request does with the reply; public so that a fuzz target can hand it any.
    void AnnouncementReply(const backend::BackendReply& reply);

private:
    // False (the placeholder shown) when the text has fewer than six announcements.
    bool ShowTexts(std::string_view joined);
    void Open();
};

}  // namespace game::menus
