#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/backend/BackendReply.h"
#include "game/catalogue/Items.h"

namespace game::menus {

// One upgrade as the card showed and the server answered: the level and the cost shown, the
// balance of the cost's currency before it went out and after the reply, the result code.
struct UpgradeRecord {
    std::string item, level, shownCost, currency, before, after, result;
};

// An equipment card: asks for the item's level and equipped state whenever it is shown, and
// equips or upgrades it. Equip and upgrade share one re-arm, during which both buttons look
// disabled. Until a query's reply has been read, `waiting` covers the card (and says so when no
// reply came).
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
    engine::ObjectRef<engine::GameObject> waiting;
    engine::ObjectRef<engine::Button> equipButton;
    engine::ObjectRef<engine::Button> upgradeButton;

    void OnEnable() override;
    void Start() override;
    void Equip();
    void Qianghua();
    void canClick();

    bool waitingForReply() const { return waitingForReply_; }
    const std::vector<UpgradeRecord>& upgrades() const { return upgrades_; }

    static void Reflect(engine::Reflection<TJ_List>& r) {
        r.readsData(&catalogue::ReadItems)
            .field("TYPE_JIEJI", &TJ_List::TYPE_JIEJI)
            .field("TYPE_LEIXING", &TJ_List::TYPE_LEIXING)
            .field("TYPE_NAME", &TJ_List::TYPE_NAME)
            .field("suoding", &TJ_List::suoding)
            .field("equipment", &TJ_List::equipment)
            .field("Level_Show", &TJ_List::Level_Show)
            .field("message", &TJ_List::message)
            .field("msg", &TJ_List::msg)
            .field("waiting", &TJ_List::waiting)
            .field("equipButton", &TJ_List::equipButton)
            .field("upgradeButton", &TJ_List::upgradeButton)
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
    void Arm(bool ready);
    // The cover over the card: shown with `text`, or hidden.
    void Wait(bool shown, std::string_view text);
    void NoteUpgrade();
    void NoteUpgradeReply(const std::vector<std::string>& fields);

    bool waitingForReply_ = false;
    bool replied_ = false;  // a reply has set the lock and the mark
    std::vector<UpgradeRecord> upgrades_;
};

}  // namespace game::menus
