#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::backend {

// Splits at every separator; empty fields count, so "" is one empty field.
std::vector<std::string> SplitFields(std::string_view text, char separator);

}  // namespace game::backend
