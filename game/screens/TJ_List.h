#pragma once

#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/backend/BackendReply.h"

namespace game::menus {

// An equipment card: asks for the item's level and equipped state whenever it is shown, and
// equips or upgrades it. Equip and upgrade share one re-arm.
class TJ_List : public engine::Behaviour {
public:
    int TYPE_JIEJI = 0;
    std::string TYPE_LEIXING;
    std::string TYPE_NAME;
    engine::ObjectRef<engine::GameObject> suoding;
    engine::ObjectRef<engine::GameObject> equipment;
    engine::ObjectRef<engine::Text> Level_Show;
    engine::ObjectRef<engine::Text> message;
    engine::ObjectRef<engine::Animator> msg;
    std::string action;
    std::string actionParam;
    bool clickReady = true;
    engine::Vector3 hiddenScale{0, 0, 0};
    engine::Vector3 shownScale{1, 1, 1};

    void OnEnable() override;
    void Start() override;
    void Equip();
    void Qianghua();
    void canClick();

    static void Reflect(engine::Reflection<TJ_List>& r) {
        r.field("TYPE_JIEJI", &TJ_List::TYPE_JIEJI)
            .field("TYPE_LEIXING", &TJ_List::TYPE_LEIXING)
            .field("TYPE_NAME", &TJ_List::TYPE_NAME)
            .field("suoding", &TJ_List::suoding)
            .field("equipment", &TJ_List::equipment)
            .field("Level_Show", &TJ_List::Level_Show)
            .field("message", &TJ_List::message)
            .field("msg", &TJ_List::msg)
            .method("Equip", &TJ_List::Equip)
            .method("Qianghua", &TJ_List::Qianghua)
            .method("canClick", &TJ_List::canClick);
    }

    // What its request does with the reply (`act` is the action it answers, taken when the
    // request went out); public so that a fuzz target can hand it any.
    void EquipmentCardReply(const backend::BackendReply& reply, const std::string& act);

private:
    // Equip and Qianghua: the shared re-arm, the ownership check, then the request.
    void Act(float reArm, std::string_view notOwned, std::string_view act);
    void Send(std::string_view act);
    void TakeOffOthers();
    void Say(std::string_view text);
};

}  // namespace game::menus
