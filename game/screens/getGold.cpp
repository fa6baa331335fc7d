// getGold, one visit of the settlement screen:
//  1. `ChangeHuobi` by name 0.5 s after the start: points and reward computed and shown, the
//     reward as pending, the loadout cache dropped, `ReportRoutine` started.
//  2. `ReportRoutine`: this battle's report; confirmed, the reward shows and the stored score
//     goes; failed, the error shows and the score joins the unsent ones, and the routine ends.
//  3. Then each unsent score in turn, with the key the previous reply handed over; one that is
//     booked leaves the list, and their gold is told in one message at the end.
#include "game/screens/getGold.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/DeviceStores.h"
#include "game/backend/Fields.h"
#include "game/backend/ReplyFields.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/RequestRoutine.h"
#include "game/backend/ValueForms.h"
#include "game/menus/MenuBackend.h"
#include "game/menus/Texts.h"

namespace game::menus {

namespace {

constexpr float kConvertDelay = 0.5f;
constexpr std::int64_t kBonusPoints = 133;
// Only the next key is read of the settlement's profile reply.
constexpr std::size_t kSettlementFields = backend::profile_field::NextKey + 1;
constexpr int kErrorRepeats = 4;
constexpr int kAmountLogs = 3;

}  // namespace

std::vector<std::int64_t> ReadUnsentScores() {
    const std::string text = engine::DeviceStores::Get().secure().GetString(UnsentScoresKey, "");
    std::vector<std::int64_t> scores;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(',', at), text.size());
        if (const auto score = ParseWhole64(std::string_view(text).substr(at, end - at))) scores.push_back(*score);
        at = end + 1;
    }
    return scores;
}

void WriteUnsentScores(const std::vector<std::int64_t>& scores) {
    engine::SecurePrefs& store = engine::DeviceStores::Get().secure();
    if (scores.empty()) {
        store.DeleteKey(UnsentScoresKey);
        return;
    }
    std::string text;
    for (const std::int64_t s : scores) text += (text.empty() ? "" : ",") + std::to_string(s);
    store.SetString(UnsentScoresKey, text);
}

void getGold::Start() { Invoke("ChangeHuobi", kConvertDelay); }

void getGold::ChangeHuobi() {
    engine::SecurePrefs& store = engine::DeviceStores::Get().secure();
    const std::optional<std::int64_t> score = ParseWhole64(store.GetString(LastScoreKey, LastScoreDefault));
    if (!score) return;
    // 64 bits: a stored score near the top of int no longer wraps when the bonus is added.
    pointsTotal = *score + kBonusPoints;
    Points->text = std::to_string(pointsTotal);
    num = SettlementAmount(pointsTotal);
    for (int i = 0; i < kAmountLogs; ++i) engine::Debug::Log(std::string(SettlementAmountLog) + std::to_string(num));
    // Nothing shows as credited before the backend says so.
    DL_1->text = std::string(RewardPendingText);
    for (auto* label : {&DL_2, &DL_3, &DL_4}) (*label)->text = std::string(LastScoreDefault);
    Values().DeleteLoadoutCache();
    StartCoroutine(ReportRoutine(*score));
}

std::optional<backend::BackendRequest> getGold::Report(std::int64_t points, std::int64_t amount) const {
    try {
        const backend::CipherConfig config = Cipher();
        const backend::RequestInputs in = Values().Inputs(config);
        namespace v = backend::settlement_value;
        backend::OwnValues own(backend::RequestKind::SettlementReportRequest);
        own[v::First] = backend::SealPlainValue(config, in.session, backend::SettlementValueA);
        own[v::Second] = backend::SealPlainValue(config, in.session, backend::SettlementValueB);
        own[v::Amount] = backend::SealPlainValue(config, in.session, std::to_string(amount));
        own[v::Points] = backend::SealPlainValue(config, in.session, std::to_string(points));
        return backend::MakeSessionRequest(backend::RequestKind::SettlementReportRequest, config, in, own);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string(RequestNotSentLog) + e.what());
        return std::nullopt;
    }
}

bool getGold::Booked(const backend::BackendReply& reply) const {
    try {
        Values().DeleteLoadoutCache();
        const std::vector<std::string> fields =
            backend::DecodedFields(reply, backend::profile_field::Separator, kSettlementFields);
        StoreNextKey(fields[backend::profile_field::NextKey]);
        return true;
    } catch (const std::exception&) {
        for (int i = 0; i < kErrorRepeats; ++i) engine::Debug::LogWarning(SettlementErrorLog);
        return false;
    }
}

engine::Routine getGold::ReportRoutine(std::int64_t score) {
    std::vector<std::int64_t> unsent = ReadUnsentScores();
    const std::size_t earlierCount = unsent.size();
    // This battle's report first, then the earlier ones in the order they failed.
    for (std::size_t i = 0; i <= earlierCount; ++i) {
        const bool own = i == 0;
        const std::int64_t points = own ? pointsTotal : unsent.front() + kBonusPoints;
        const std::int64_t amount = own ? num : SettlementAmount(points);
        bool booked = false;
        if (const auto request = Report(points, amount)) {
            const engine::HttpResult result = co_await backend::Send(Http(), *request);
            backend::HandleExchange(Cipher(), *request, result,
                                    {.onReply = [&](const backend::BackendReply& r) { booked = Booked(r); }});
        }
        if (own) {
            if (!booked) unsent.push_back(score);
            // Booked or kept among the unsent: either way the next battle's score may replace it.
            engine::DeviceStores::Get().secure().DeleteKey(LastScoreKey);
            WriteUnsentScores(unsent);
            ShowResult(booked);
            // Without this one the others would fail alike.
            if (!booked) co_return;
        } else if (booked) {
            earlier_ += amount;
            unsent.erase(unsent.begin());
            WriteUnsentScores(unsent);
        } else {
            // Kept for the next settlement, in its place: the rest wait with it.
            break;
        }
    }
    if (earlier_ != 0)
        ShowInPopup(std::string(EarlierRewardText) + std::to_string(earlier_) + std::string(EarlierRewardUnit));
}

void getGold::ShowResult(bool booked) {
    credited_ = booked;
    DL_1->text = booked ? std::to_string(num) : std::string(RewardNotCreditedText);
    if (!booked) ShowInPopup(RewardFailedText);
}

}  // namespace game::menus
