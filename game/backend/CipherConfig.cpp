#include "game/backend/CipherConfig.h"

#include "engine/settings/Settings.h"
#include "game/backend/BackendError.h"
#include "game/backend/Texts.h"

namespace game::backend {

namespace {

std::string Required(const engine::Settings& settings, std::string_view key) {
    auto value = settings.Text(key);
    if (!value) throw BackendError(std::string(MissingSettingError) + std::string(key));
    return *value;
}

}  // namespace

CipherConfig CipherConfig::FromSettings(const engine::Settings& settings) {
    return CipherConfig{Required(settings, DefaultKeySetting), Required(settings, DefaultIVSetting),
                        Required(settings, FixedReplyKeySetting)};
}

}  // namespace game::backend
