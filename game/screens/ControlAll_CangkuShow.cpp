/*
 * Asks for the profile on Start and copies the reply into the currency texts and the number
 * fields. Start also sets the time scale to 1, clears the shared FIRE flag and caps the frame
 * rate. The reply is handled inside one try block: an exception ends the work where it stands,
 * logs a warning and shows the error popup.
 */
#include "game/screens/ControlAll_CangkuShow.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/backend/ReplyFields.h"
#include "game/battle/Texts.h"
#include "game/menus/MenuBackend.h"
#include "game/menus/Texts.h"
#include "game/screens/ProfileRequest.h"
#include "game/screens/ShowTotems.h"

namespace game::menus {

namespace {
namespace profile_field = backend::profile_field;
// The warehouse shows the balances up to the points.
constexpr std::size_t kWarehouseFields = profile_field::Points + 1;
constexpr int kFrameRateCap = 300;
}  // namespace

void ControlAll_CangkuShow::Start() {
    RequestProfile();
    battleManager = &GameManager::GetInstance();
    engine::Time::SetTimeScale(1);
    battleManager->FIRE = false;
    engine::Time::SetTargetFrameRate(kFrameRateCap);
}

void ControlAll_CangkuShow::RequestProfile() {
    SendProfileRequest(*this, [this](const backend::BackendReply& reply) { WarehouseProfileReply(reply); });
}

void ControlAll_CangkuShow::WarehouseProfileReply(const backend::BackendReply& reply) {
    try {
        const std::vector<std::string> fields = OpenProfileReply(reply, kWarehouseFields).fields;
        // The texts take the fields as they came, before the first number is parsed, so an
        // exception from the parsing leaves them already updated.
        Gold_Show->text = fields[profile_field::Gold];
        Zuanshi_Show->text = fields[profile_field::Zuanshi];
        jinghe_Show->text = fields[profile_field::Jinghe];
        shengjin_Show->text = fields[profile_field::Shengjin];
        svip_show = RequireWhole(fields[profile_field::Shengjin]);
        save_show = RequireWhole(fields[profile_field::Buff]);
        points_show = RequireWhole(fields[profile_field::Points]);
        // Stored before the badges, so that an exception from ShowTotems cannot cost the new key.
        StoreNextKey(fields[profile_field::NextKey]);
        ShowTotems(save_show, {battle::TotemBadgeName});
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string(ReplyErrorLogPrefix) + e.what());
        ShowErrorPopup();
    }
}

}  // namespace game::menus
