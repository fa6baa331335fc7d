/*
 * Drives one equipment card: it asks the backend for the item's state whenever the card is
 * enabled, and sends equips and upgrades for it. The three operations share Send and
 * EquipmentCardReply, which tells them apart by the operation copied when the request was sent.
 * Act guards both buttons with a re-arm timer and the level shown, and upgrades_ keeps a record
 * that is opened at the press and completed by the reply.
 */
#include "game/screens/TJ_List.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ErrorCounts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/backend/BackendError.h"
#include "game/backend/Fields.h"
#include "game/backend/ReplyFields.h"
#include "game/backend/ReplyResult.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/ValueForms.h"
#include "game/catalogue/Items.h"
#include "game/menus/MenuBackend.h"
#include "game/menus/Texts.h"
#include "game/screens/xiaohao.h"

namespace game::menus {

namespace {

// How long the buttons stay disarmed after a press, handed to Invoke by Act.
constexpr float kEquipReArm = 5;
constexpr float kUpgradeReArm = 1;
namespace card = backend::equipment_field;
// A query or an equip reads the card up to the next key; an upgrade also its result.
constexpr std::size_t kCardFields = card::NextKey + 1;

// The balances an upgrade reply carries: the label each is shown in and its field.
struct BalanceField {
    std::string_view currency, label;
    std::size_t field;
};
constexpr BalanceField kBalances[] = {{GoldPrice, BalanceLabelA, card::Gold},
                                      {ZuanshiPrice, BalanceLabelB, card::Zuanshi},
                                      {JinghePrice, BalanceLabelC, card::Jinghe}};

// Null for a currency outside the table; the callers then leave the record's balances empty.
const BalanceField* BalanceOf(std::string_view currency) {
    for (const BalanceField& b : kBalances)
        if (b.currency == currency) return &b;
    return nullptr;
}

}  // namespace

void TJ_List::OnEnable() {
    // Each enabling asks again, so a card in a reopened tab does not rest on an old reply.
    action = actionParam = std::string(QueryAction);
    Wait(true, WaitingText);
    Send(action);
}

void TJ_List::Start() {
    // A reply can come before the start pass (the card woke in a click, the loopback answered in
    // the same frame); what it showed stays.
    if (replied_) return;
    suoding->transform().SetLocalScale(hiddenScale);
    equipment->transform().SetLocalScale(shownScale);
}

void TJ_List::Equip() { Act(kEquipReArm, NotOwnedText, EquipAction); }

void TJ_List::Qianghua() { Act(kUpgradeReArm, NotOwnedUpgradeText, UpgradeAction); }

// Invoked by its name from Act, so the strings there must follow any renaming.
void TJ_List::canClick() { Arm(true); }

void TJ_List::Arm(bool ready) {
    clickReady = ready;
    for (auto* button : {&equipButton, &upgradeButton})
        if (*button) (*button)->interactable = ready;
}

void TJ_List::Wait(bool shown, std::string_view text) {
    // Noted before the widget is tested, so ScreenReport knows a card is waiting even if it has no
    // waiting panel.
    waitingForReply_ = shown;
    if (!waiting) return;
    waiting->transform().SetLocalScale(shown ? shownScale : hiddenScale);
    if (auto* label = waiting->GetComponentInChildren<engine::Text>()) label->text = std::string(text);
}

void TJ_List::Act(float reArm, std::string_view notOwned, std::string_view act) {
    if (!clickReady) return;
    // A press costs the pause even when nothing is sent, since the buttons are disarmed before the
    // level is read.
    Arm(false);
    // An older timer is dropped first; left running, it could arm the buttons before the new pause
    // is over.
    CancelInvoke("canClick");
    Invoke("canClick", reArm);
    // Before the first reply the label holds no level: nothing to decide on yet.
    const std::optional<int> level = ParseWhole(Level_Show->text);
    if (!level) return;
    if (*level <= 0) {
        Say(notOwned);
        return;
    }
    action = actionParam = std::string(act);
    // The record must exist before the request goes out, because the reply can arrive within the
    // same frame and completes the last record.
    if (act == UpgradeAction) NoteUpgrade();
    Send(action);
}

// Takes the level, cost and balance from the labels, so the record tells what the player saw; a
// missing cost or balance label leaves its part empty.
void TJ_List::NoteUpgrade() {
    UpgradeRecord r{TYPE_NAME, Level_Show->text, {}, {}, {}, {}, {}};
    if (const auto* cost = GetComponent<xiaohao>(); cost && cost->XiaoHao) r.shownCost = cost->XiaoHao->text;
    const catalogue::ItemCatalogue& items = catalogue::Items();
    // The level's band in the catalogue names the currency, which in turn picks the balance label
    // to read.
    if (const std::optional<int> level = ParseWhole(r.level)) r.currency = items.bands[items.BandOf(*level)].currency;
    if (const BalanceField* balance = BalanceOf(r.currency))
        if (engine::GameObject* label = engine::GameObject::Find(balance->label))
            if (const auto* text = label->GetComponent<engine::Text>()) r.before = text->text;
    upgrades_.push_back(std::move(r));
}

void TJ_List::NoteUpgradeReply(const std::vector<std::string>& fields) {
    // A filled result means the record is answered already and is left as it is.
    if (upgrades_.empty() || !upgrades_.back().result.empty()) return;
    UpgradeRecord& r = upgrades_.back();
    // A reply too short for the result or the balance leaves that part empty instead of throwing.
    r.result = fields.size() > card::Result ? fields[card::Result] : std::string();
    if (const BalanceField* balance = BalanceOf(r.currency); balance && fields.size() > balance->field)
        r.after = fields[balance->field];
}

void TJ_List::Send(std::string_view act) {
    Values().DeleteLoadoutCache();
    StartRequest(
        *this,
        [this, act](const backend::CipherConfig& config, const backend::RequestInputs& in) {
            namespace v = backend::equipment_value;
            actionParam = backend::SealPlainValue(config, in.session, act);
            backend::OwnValues own(backend::RequestKind::EquipmentRequest);
            own[v::Category] = backend::SealPlainValue(config, in.session, TYPE_LEIXING);
            own[v::Name] = backend::SealPlainValue(config, in.session, TYPE_NAME);
            own[v::Action] = actionParam;
            own[v::Tier] = backend::SealPlainValue(config, in.session, std::to_string(TYPE_JIEJI));
            return backend::MakeSessionRequest(backend::RequestKind::EquipmentRequest, config, in, own);
        },
        {.onReply = [this, sent = std::string(act)](const backend::BackendReply& r) { EquipmentCardReply(r, sent); },
         .onNetworkError =
             [this, sent = std::string(act)](std::string_view) {
                 // OnEnable puts the waiting panel up for the query alone, so a failed equip or
                 // upgrade leaves it as it is.
                 if (sent == QueryAction) Wait(true, NoReplyText);
             },
         .onForcedExit = [] { ShowForcedExit(); },
         .replyAfterForcedExit = true});
}

void TJ_List::EquipmentCardReply(const backend::BackendReply& reply, const std::string& act) {
    try {
        Values().DeleteLoadoutCache();
        if (act == QueryAction) Wait(true, NoReplyText);  // unless the reply reads
        const std::vector<std::string> fields = backend::DecodedFields(reply, card::Separator, kCardFields);
        Level_Show->text = fields[card::Level];
        if (act == QueryAction) Wait(false, {});
        if (act == UpgradeAction) NoteUpgradeReply(fields);
        // Kept before the result is examined, so a later throw does not lose the key. A query's
        // reply leaves the stored key as it is.
        if (act != QueryAction) StoreNextKey(fields[card::NextKey]);
        if (act == EquipAction || act == QueryAction) {
            equipment->transform().SetLocalScale(fields[card::Equipped] == OnValue ? shownScale : hiddenScale);
            // A level of 0 or less means not owned and shows the lock.
            suoding->transform().SetLocalScale(RequireWhole(fields[card::Level]) <= 0 ? shownScale : hiddenScale);
            replied_ = true;
        }
        if (act == EquipAction && fields[card::Equipped] == OnValue) TakeOffOthers();
        if (act != UpgradeAction) return;
        // kCardFields does not count the result, so an upgrade checks for it here; its level and
        // key have been taken by then.
        if (fields.size() <= card::Result) throw backend::BackendError(std::string(backend::TooFewFieldsError));
        engine::Debug::Log(std::string(UpgradeResultLog) + fields[card::Result]);
        switch (backend::UpgradeResultOf(RequireWhole(fields[card::Result]))) {
            case backend::UpgradeResult::Upgraded:
                // at() throws when the reply ends before a balance; the inner try keeps that from
                // skipping the message.
                try {
                    ComponentOn<engine::Text>(BalanceLabelA).text = fields.at(card::Gold);
                    ComponentOn<engine::Text>(BalanceLabelB).text = fields.at(card::Zuanshi);
                    ComponentOn<engine::Text>(BalanceLabelC).text = fields.at(card::Jinghe);
                } catch (const std::exception&) {
                    // The balances are a courtesy; the message still tells the result.
                    engine::Swallowed();
                }
                Say(UpgradeText1);
                break;
            case backend::UpgradeResult::NotOwned: Say(UpgradeText2); break;
            case backend::UpgradeResult::ShortOfFunds: Say(UpgradeText3); break;
            case backend::UpgradeResult::AtTopLevel: Say(UpgradeTextOther); break;
        }
    } catch (const std::exception&) {
        engine::Debug::LogWarning(EquipmentReplyErrorLog);
    }
}

void TJ_List::TakeOffOthers() {
    // The server took every other part of the category off; the cards shown say so at once
    // (hidden tabs ask again when they open).
    for (TJ_List* card : engine::World::Current().FindObjectsOfType<TJ_List>()) {
        if (card == this || card->TYPE_LEIXING != TYPE_LEIXING || !card->equipment) continue;
        // Another card of the same item, as when two tabs list it, is marked as equipped too.
        card->equipment->transform().SetLocalScale(card->TYPE_NAME == TYPE_NAME ? shownScale : hiddenScale);
    }
}

void TJ_List::Say(std::string_view text) {
    message->text = std::string(text);
    msg->SetTrigger(OpenTrigger);
}

}  // namespace game::menus
