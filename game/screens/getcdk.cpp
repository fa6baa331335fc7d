/*
 * Redeems a typed gift code. ClickCDK checks the length, SendGiftCode seals the code into a
 * session request, and GiftReply either says why it was refused or passes the item to
 * ShowGiftReward. The loadout cache is dropped before sending and again once a reply decodes,
 * because a grant can change what the account owns. A network failure says so and empties the
 * input field.
 */
#include "game/screens/getcdk.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/backend/BackendError.h"
#include "game/backend/Fields.h"
#include "game/backend/ItemKinds.h"
#include "game/backend/ReplyFields.h"
#include "game/backend/ReplyResult.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/ValueForms.h"
#include "game/menus/MenuBackend.h"
#include "game/menus/Texts.h"
#include "game/menus/tanchuang.h"
#include "game/screens/ControlAll_HomeShow.h"
#include "game/screens/OfferEntry.h"

namespace game::menus {

namespace {
constexpr std::size_t kMinCode = 6;
constexpr std::size_t kMaxCode = 8;
constexpr std::size_t kResultField = backend::gift_field::Result;
// Demanded only of a granted reply, since a refusal ends at its result field.
constexpr std::size_t kGrantFields = backend::gift_field::Count;
}  // namespace

// Lengths 6, 7 and 8 are sent; 5 or 9 gets the length message. Only the length is logged.
void getcdk::ClickCDK() {
    const std::size_t n = engine::CountCharacters(input->text);
    if (n == 0) Say(GiftEmptyText);
    else if (n >= kMinCode && n <= kMaxCode) SendGiftCode();
    else Say(GiftLengthText);
    engine::Debug::Log(std::string(GiftCodeLengthLog) + std::to_string(n));
}

void getcdk::SendGiftCode() {
    Values().DeleteLoadoutCache();
    StartRequest(*this,
                 [this](const backend::CipherConfig& config, const backend::RequestInputs& in) {
                     backend::OwnValues own(backend::RequestKind::GiftCodeRequest);
                     own[backend::gift_value::Code] = backend::SealPlainValue(config, in.session, input->text);
                     // The backend opens both values and rejects the request when they differ, so
                     // the sealed text is copied.
                     own[backend::gift_value::CodeAgain] = own[backend::gift_value::Code];
                     return backend::MakeSessionRequest(backend::RequestKind::GiftCodeRequest, config, in, own);
                 },
                 {.onReply = [this](const backend::BackendReply& r) { GiftReply(r); },
                  .onNetworkError =
                      [this](std::string_view) {
                          Say(RequestFailedText);
                          input->text = std::string(backend::EmptyText);
                      }});
}

void getcdk::GiftReply(const backend::BackendReply& reply) {
    try {
        // Each throw in this method ends in the catch below: a warning is logged and the typed
        // code stays in the field.
        if (!reply.decoded) throw backend::BackendError("reply does not decode");
        const std::vector<std::string> fields = backend::SplitFields(*reply.decoded, backend::gift_field::Separator);
        Values().DeleteLoadoutCache();
        if (fields.size() <= kResultField) throw backend::BackendError(std::string(backend::TooFewFieldsError));
        const std::string& code = fields[kResultField];
        const backend::ReplyResult result = backend::ReplyResultOf(code);
        // A refusal is recorded here without an item. A grant is recorded further down, once its
        // fields are known to exist, so one reply adds at most one entry.
        if (result != backend::ReplyResult::Granted) answers_.push_back({code, {}, {}});
        if (result == backend::ReplyResult::InvalidCode) {
            Say(GiftInvalidText);
        } else if (result == backend::ReplyResult::Granted) {
            if (fields.size() < kGrantFields) throw backend::BackendError(std::string(backend::TooFewFieldsError));
            answers_.push_back({code, fields[backend::gift_field::Item], {}});
            engine::Debug::Log(std::string(GiftItemLog) + fields[backend::gift_field::Item]);
            engine::Debug::Log(std::string(GiftKindLog) + fields[backend::gift_field::Kind]);
            ShowGiftReward(fields[backend::gift_field::Item], fields[backend::gift_field::Kind]);
            // ShowGiftReward has just written the label, and back() is the entry pushed above for
            // this same reply.
            answers_.back().name = ShowName->text;
        } else {
            // Other results are shown as they came: for a code already redeemed, the server puts
            // the message itself in this field.
            Say(code);
        }
        input->text = std::string(backend::EmptyText);
    } catch (const std::exception&) {
        engine::Debug::LogWarning(GiftReplyErrorLog);
    }
}

void getcdk::ShowGiftReward(std::string_view item, std::string_view kind) {
    const auto category = backend::CategoryOfKindWord(kind, true);
    // An item of OtherCategory pays into a balance, so the profile is requested again. An unknown
    // kind word gives an empty optional, which compares unequal and reaches the codex as
    // EmptyText.
    if (category == OtherCategory) ComponentOn<ControlAll_HomeShow>(HomeScreenName).RequestProfile();
    ShowFromCodex(*TJ, item, category.value_or(backend::EmptyText), *ShowName, *Showicon);
    TC_1->Require<tanchuang>().Close();
    TC_2->Require<tanchuang>().Open();
}

void getcdk::Say(std::string_view text) {
    message->text = std::string(text);
    msg->SetTrigger(OpenTrigger);
}

}  // namespace game::menus
