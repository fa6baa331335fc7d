#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/backend/BackendReply.h"

namespace game::menus {

// A gift-code reply's result code and, when granted, the item (never the code that was typed).
struct GiftAnswer {
    std::string result, item;
    std::string name;  // the item as the reward popup showed it
};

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
    // Every reply read since the screen started, in order.
    const std::vector<GiftAnswer>& answers() const { return answers_; }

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

    // What its request does with the reply; public so that a fuzz target can hand it any.
    void GiftReply(const backend::BackendReply& reply);

private:
    void Say(std::string_view text);

    std::vector<GiftAnswer> answers_;
};

}  // namespace game::menus
