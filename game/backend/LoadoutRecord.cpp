#include "game/backend/LoadoutRecord.h"

namespace game::backend {

LoadoutRecord MakeLoadoutRecord(std::string_view name, std::string_view category, std::string_view level,
                                std::string_view flag) {
    return LoadoutRecord{std::string(name), std::string(category), std::string(level), std::string(flag)};
}

}  // namespace game::backend
