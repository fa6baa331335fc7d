#pragma once

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/backend/BackendReply.h"
#include "game/battle/GameManager.h"

namespace game::menus {

// The warehouse's currency bar: the profile's four currencies and the buff badge. It builds no
// preview and writes no loadout cache.
class ControlAll_CangkuShow : public engine::Behaviour {
public:
    engine::ObjectRef<GameManager> battleManager;
    engine::ObjectRef<engine::Text> Gold_Show, Zuanshi_Show, jinghe_Show, shengjin_Show;
    int svip_show = 0;
    int save_show = 0;
    int points_show = 0;

    void Start() override;
    void RequestProfile();

    static void Reflect(engine::Reflection<ControlAll_CangkuShow>& r) {
        r.field("Gold_Show", &ControlAll_CangkuShow::Gold_Show)
            .field("Zuanshi_Show", &ControlAll_CangkuShow::Zuanshi_Show)
            .field("jinghe_Show", &ControlAll_CangkuShow::jinghe_Show)
            .field("shengjin_Show", &ControlAll_CangkuShow::shengjin_Show)
            .method("RequestProfile", &ControlAll_CangkuShow::RequestProfile);
    }

    // What its request does with the reply; public so that a fuzz target can hand it any.
    void WarehouseProfileReply(const backend::BackendReply& reply);

private:
};

}  // namespace game::menus
