#include "game/screens/getGold.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/DeviceStores.h"
#include "game/backend/BackendError.h"
#include "game/backend/Fields.h"
#include "game/backend/RequestBuilders.h"
#include "game/backend/ValueForms.h"
#include "game/menus/MenuBackend.h"
#include "game/menus/Texts.h"

namespace game::menus {

namespace {

constexpr float kConvertDelay = 0.5f;
constexpr std::int64_t kBonusPoints = 133;
constexpr std::size_t kSettlementFields = 5;
constexpr std::size_t kNextKeyField = 4;
constexpr int kErrorRepeats = 4;
constexpr int kAmountLogs = 3;

}  // namespace

std::int64_t SettlementAmount(std::int64_t p) {
    if (p <= 10000) return p / 10;
    if (p <= 50000) return (p - 10000) / 20 + 1000;
    return (p - 50000) / 25 + 3000;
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
    DL_1->text = std::to_string(num);
    for (auto* label : {&DL_2, &DL_3, &DL_4}) (*label)->text = std::string(LastScoreDefault);
    Values().DeleteLoadoutCache();
    try {
        const backend::CipherConfig config = Cipher();
        const backend::RequestInputs in = Values().Inputs(config);
        const std::vector<std::string> own{backend::SealPlainValue(config, in.session, backend::SettlementValueA),
                                           backend::SealPlainValue(config, in.session, backend::SettlementValueB),
                                           backend::SealPlainValue(config, in.session, std::to_string(num)),
                                           backend::SealPlainValue(config, in.session, std::to_string(pointsTotal))};
        StartCoroutine(SendRequest(
            backend::MakeSessionRequest(backend::RequestKind::SettlementReportRequest, config, in, own),
            {.onReply = [this](const backend::BackendReply& r) { SettlementReply(r); }}));
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string(RequestNotSentLog) + e.what());
    }
}

void getGold::SettlementReply(const backend::BackendReply& reply) {
    try {
        Values().DeleteLoadoutCache();
        if (!reply.decoded) throw backend::BackendError("reply does not decode");
        const std::vector<std::string> fields = backend::SplitFields(*reply.decoded, '&');
        if (fields.size() < kSettlementFields) throw backend::BackendError(std::string(backend::TooFewFieldsError));
        Values().StoreNextSessionKey(Cipher(), fields[kNextKeyField]);
        // The backend has booked this score: it must not be converted again.
        engine::DeviceStores::Get().secure().DeleteKey(LastScoreKey);
    } catch (const std::exception&) {
        for (int i = 0; i < kErrorRepeats; ++i) engine::Debug::Log(SettlementErrorLog);
    }
}

}  // namespace game::menus
