/*
 * Runs the exchange behind a screen of offers: Equip and Claim set TYPE_NAME and go through
 * GetLevel, and OfferReply reads the answer by TYPE_NAME. With ListOp the reply fills the entries;
 * a claim's reply is first recorded in claims_ and then handed to the derived screen's
 * ClaimResult. The reply to an equip does no more than renew the session key.
 */
#include "game/screens/OfferScreen.h"

#include <array>
#include <exception>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "game/backend/BackendError.h"
#include "game/backend/Fields.h"
#include "game/backend/ReplyFields.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/ValueForms.h"
#include "game/menus/MenuBackend.h"
#include "game/screens/ControlAll_HomeShow.h"
#include "game/screens/OfferEntry.h"

namespace game::menus {

namespace {

namespace offer_field = backend::offer_field;
namespace entry_field = backend::offer_entry_field;
}  // namespace

void OfferScreen::Equip() {
    // The label's text decides: text that is no whole number, such as before a level has been
    // shown, counts as not owned, just like 0.
    const std::optional<int> level = ParseWhole(Level_Show->text);
    if (!level || *level <= 0) {
        ShowMessage(NotOwnedText);
        return;
    }
    // Only the equip operation goes out: sending the last one again would buy or claim twice.
    equipValue = std::string(EquipAction);
    TYPE_NAME = std::string(EquipAction);
    GetLevel();
}

void OfferScreen::Claim(std::string_view index) {
    TYPE_NAME = std::string(ClaimOp);
    DuixingIndex = std::string(index);
    GetLevel();
}

void OfferScreen::GetLevel() {
    Values().DeleteLoadoutCache();
    StartRequest(*this,
                 [this](const backend::CipherConfig& config, const backend::RequestInputs& in) {
                     namespace v = backend::offer_value;
                     backend::OwnValues own(kind_);
                     own[v::Index] = backend::SealPlainValue(config, in.session, DuixingIndex);
                     own[v::Operation] = backend::SealPlainValue(config, in.session, TYPE_NAME);
                     own[v::Category] = equipValue;
                     own[v::IndexAgain] = backend::SealPlainValue(config, in.session, DuixingIndex);
                     return backend::MakeSessionRequest(kind_, config, in, own);
                 },
                 {.onReply = [this](const backend::BackendReply& r) { OfferReply(r); },
                  .onNetworkError = [this](std::string_view) { ShowMessage(RequestFailedText); }});
}

void OfferScreen::ShowMessage(std::string_view text) {
    message->text = std::string(text);
    msg->SetTrigger(OpenTrigger);
}

void OfferScreen::RefreshHome() { ComponentOn<ControlAll_HomeShow>(HomeScreenName).RequestProfile(); }

// Slots count from 0 here, while DuixingIndex counts from 1. The result is null for a slot left
// unset, and at() throws past the ninth.
engine::GameObject* OfferScreen::Entry(std::size_t i) {
    const std::array all{&List_1, &List_2, &List_3, &List_4, &List_5, &List_6, &List_7, &List_8, &List_9};
    static_assert(std::tuple_size_v<decltype(all)> == offer_field::ShopEntries, "one entry for each offer");
    return all.at(i)->get();
}

void OfferScreen::NoteClaim(std::string_view result) {
    OfferClaim claim{DuixingIndex, {}, {}, {}, std::string(result), {}};
    const std::optional<int> index = ParseWhole(DuixingIndex);
    // With six entries, index "6" gives Entry(5), while "0", "7" or text that is no number gives
    // no entry; the claim is then kept with just its index and result.
    engine::GameObject* entry =
        index && *index >= 1 && std::size_t(*index) <= entries_ ? Entry(std::size_t(*index - 1)) : nullptr;
    if (const OfferEntry* view = entry ? entry->GetComponent<OfferEntry>() : nullptr) {
        claim.item = view->equip;
        claim.price = view->price;
        claim.priceType = view->priceType;
        if (view->showName) claim.name = view->showName->text;
    }
    claims_.push_back(std::move(claim));
}

void OfferScreen::OfferReply(const backend::BackendReply& reply) {
    try {
        Values().DeleteLoadoutCache();
        // Counted before the key is taken: a refusal or a short reply must not replace the
        // session value with something no later request can use.
        const std::size_t needed = TYPE_NAME == ListOp ? entries_ + offer_field::FirstEntry : offer_field::Result + 1;
        // The last index needed plus one makes the count: a list needs the fields before
        // FirstEntry and one for each entry, other replies need all up to Result. Too few throw
        // here.
        const std::vector<std::string> fields = backend::DecodedFields(reply, offer_field::Separator, needed);
        // Stored before the entries are parsed, so a malformed entry below does not cost the
        // session its next key.
        StoreNextKey(fields[offer_field::NextKey]);
        if (TYPE_NAME == ListOp) {
            for (std::size_t i = 0; i < entries_; ++i) {
                const std::vector<std::string> parts =
                    backend::SplitFields(fields[offer_field::FirstEntry + i], entry_field::Separator);
                // A short entry ends the loop by the throw; the entries before it keep their new
                // values and the rest stay as they were.
                if (parts.size() < entry_field::Count)
                    throw backend::BackendError(std::string(backend::TooFewFieldsError));
                engine::Require<OfferEntry>(Entry(i), "offer entry")
                    .SetEntry(parts[entry_field::Item], parts[entry_field::Kind], parts[entry_field::Price],
                              parts[entry_field::PriceType]);
            }
            if (!filledLog_.empty()) engine::Debug::Log(filledLog_);
        } else if (TYPE_NAME == ClaimOp) {
            // Recorded first, so the claim is on record even if ClaimResult throws.
            NoteClaim(fields[offer_field::Result]);
            ClaimResult(fields[offer_field::Result]);
        }
    } catch (const std::exception&) {
        engine::Debug::LogWarning(OfferReplyErrorLog);
    }
}

}  // namespace game::menus
