#pragma once

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/backend/BackendReply.h"

namespace game::menus {

// The gift-code screen: a code of 6 to 8 characters is redeemed by the backend, and the item it
// grants is shown in the reward popup. The code itself never reaches the log.
class getcdk : public engine::Behaviour {
public:
    engine::ObjectRef<engine::InputField> input;
    engine::ObjectRef<engine::Text> message;
    engine::ObjectRef<engine::Animator> msg;
    engine::ObjectRef<engine::GameObject> TC_1, TC_2;
    engine::ObjectRef<engine::Text> ShowName;
    engine::ObjectRef<engine::Image> Showicon;
    engine::ObjectRef<engine::GameObject> TJ;

    void ClickCDK();
    void SendGiftCode();
    void ShowGiftReward(std::string_view item, std::string_view kind);

    static void Reflect(engine::Reflection<getcdk>& r) {
        r.field("input", &getcdk::input)
            .field("message", &getcdk::message)
            .field("msg", &getcdk::msg)
            .field("TC_1", &getcdk::TC_1)
            .field("TC_2", &getcdk::TC_2)
            .field("ShowName", &getcdk::ShowName)
            .field("Showicon", &getcdk::Showicon)
            .field("TJ", &getcdk::TJ)
            .method("ClickCDK", &getcdk::ClickCDK)
            .method("SendGiftCode", &getcdk::SendGiftCode);
    }

private:
    void GiftReply(const backend::BackendReply& reply);
    void Say(std::string_view text);
};

}  // namespace game::menus
