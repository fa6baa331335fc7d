#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/backend/BackendReply.h"
#include "game/backend/RequestKind.h"
#include "game/menus/Texts.h"

namespace game::menus {

// A claim as the backend answered it, with the entry it was for (empty when no entry has that
// index).
struct OfferClaim {
    std::string index, item, price, priceType, result;
    std::string name;  // the item as its entry showed it
};

// The shop's design, shared with the achievements: a row of entries filled from the backend's
// list, and a claim of one entry by its index whose result code picks a message.
class OfferScreen : public engine::Behaviour {
public:
    engine::ObjectRef<engine::GameObject> List_1, List_2, List_3, List_4, List_5, List_6, List_7, List_8, List_9;
    std::string TYPE_NAME{ListOp};
    std::string DuixingIndex;
    std::string equipValue{PlaneCategory};
    engine::ObjectRef<engine::Text> Level_Show;
    engine::ObjectRef<engine::Text> message;
    engine::ObjectRef<engine::Animator> msg;

    void Equip();
    void GetLevel();
    void ShowMessage(std::string_view text);
    // ClaimOp for the entry of that index.
    void Claim(std::string_view index);
    // Every claim answered since the screen started, in order.
    const std::vector<OfferClaim>& claims() const { return claims_; }

    // The first six entries; the shop adds its last three.
    static void Reflect(engine::Reflection<OfferScreen>& r) {
        r.field("List_1", &OfferScreen::List_1)
            .field("List_2", &OfferScreen::List_2)
            .field("List_3", &OfferScreen::List_3)
            .field("List_4", &OfferScreen::List_4)
            .field("List_5", &OfferScreen::List_5)
            .field("List_6", &OfferScreen::List_6)
            .field("TYPE_NAME", &OfferScreen::TYPE_NAME)
            .field("DuixingIndex", &OfferScreen::DuixingIndex)
            .field("equipValue", &OfferScreen::equipValue)
            .field("Level_Show", &OfferScreen::Level_Show)
            .field("message", &OfferScreen::message)
            .field("msg", &OfferScreen::msg)
            .method("Equip", &OfferScreen::Equip)
            .method("GetLevel", &OfferScreen::GetLevel);
    }

    // What its request does with the reply; public so that a fuzz target can hand it any.
    void OfferReply(const backend::BackendReply& reply);

protected:
    OfferScreen(backend::RequestKind kind, std::size_t entries, std::string_view filledLog)
        : kind_(kind), entries_(entries), filledLog_(filledLog) {}
    // The message and follow-up of a claim's result code.
    virtual void ClaimResult(std::string_view code) = 0;
    // The home screen fetches the profile again, so that its currencies follow.
    static void RefreshHome();

private:
    engine::GameObject* Entry(std::size_t i);
    void NoteClaim(std::string_view result);

    backend::RequestKind kind_;
    std::size_t entries_;
    std::string_view filledLog_;  // empty: no line
    std::vector<OfferClaim> claims_;
};

}  // namespace game::menus
