#include "game/screens/ControlAll_CangkuShow.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/battle/Texts.h"
#include "game/menus/MenuBackend.h"
#include "game/screens/ProfileRequest.h"
#include "game/screens/ShowTotems.h"
#include "game/menus/Texts.h"

namespace game::menus {

namespace {
constexpr std::size_t kWarehouseFields = 11;
constexpr std::size_t kNextKeyField = 4;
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
        Gold_Show->text = fields[5];
        Zuanshi_Show->text = fields[6];
        jinghe_Show->text = fields[7];
        shengjin_Show->text = fields[8];
        svip_show = RequireWhole(fields[8]);
        save_show = RequireWhole(fields[9]);
        points_show = RequireWhole(fields[10]);
        StoreNextKey(fields[kNextKeyField]);
        ShowTotems(save_show, {battle::TotemBadgeName});
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string(ReplyErrorLogPrefix) + e.what());
        ShowErrorPopup();
    }
}

}  // namespace game::menus
