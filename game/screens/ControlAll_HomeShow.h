#pragma once

#include "engine/core/LoadContext.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/backend/BackendReply.h"
#include "game/battle/GameManager.h"

namespace game::menus {

// The home screen: asks for the profile when the scene starts, shows the levels, currencies,
// badges and stamina, refreshes the loadout cache and the session key, and after the first reply
// builds a live preview of the four equipped parts.
class ControlAll_HomeShow : public engine::Behaviour {
public:
    engine::ObjectRef<engine::GameObject> TJ;
    engine::ObjectRef<engine::GameObject> codexObject;
    engine::ObjectRef<GameManager> battleManager;
    engine::Template planeTemplate, hudunTemplate, fuwuqiTemplate, liaojiTemplate;
    engine::ObjectRef<engine::GameObject> planeShown, hudunShown, fuwuqiShown, liaojiShown;
    bool previewReady = false;
    bool firstReply = true;
    engine::ObjectRef<engine::Text> plane_name, hudun_name, fuwuqi_name, liaoji_name;
    int plane_Level = 0, hudun_Level = 0, fuwuqi_Level = 0, liaoji_Level = 0;
    int gold_show = 0, zuanshi_show = 0, jinghe_show = 0, shengjin_show = 0;
    engine::ObjectRef<engine::Text> Gold_Show, Zuanshi_Show, jinghe_Show, shengjin_Show;
    int svip_show = 0;
    int save_show = 0;
    int points_show = 0;
    engine::ObjectRef<engine::Text> Tili;
    // The stamina number where it can be read: Tili sits on the bar, which is scaled to the
    // stamina and squashes its text, and stays there for the endless-battle button to read.
    engine::ObjectRef<engine::Text> TiliShow;

    void Start() override;
    void RequestProfile();
    void InitAll();

    static void Reflect(engine::Reflection<ControlAll_HomeShow>& r) {
        r.field("TJ", &ControlAll_HomeShow::TJ)
            .field("plane_name", &ControlAll_HomeShow::plane_name)
            .field("hudun_name", &ControlAll_HomeShow::hudun_name)
            .field("fuwuqi_name", &ControlAll_HomeShow::fuwuqi_name)
            .field("liaoji_name", &ControlAll_HomeShow::liaoji_name)
            .field("Gold_Show", &ControlAll_HomeShow::Gold_Show)
            .field("Zuanshi_Show", &ControlAll_HomeShow::Zuanshi_Show)
            .field("jinghe_Show", &ControlAll_HomeShow::jinghe_Show)
            .field("shengjin_Show", &ControlAll_HomeShow::shengjin_Show)
            .field("Tili", &ControlAll_HomeShow::Tili)
            .field("TiliShow", &ControlAll_HomeShow::TiliShow)
            .method("RequestProfile", &ControlAll_HomeShow::RequestProfile)
            .method("InitAll", &ControlAll_HomeShow::InitAll);
    }

    // What its request does with the reply; public so that a fuzz target can hand it any.
    void HomeProfileReply(const backend::BackendReply& reply);

private:
    void ResolvePreviewTemplates();
};

}  // namespace game::menus
