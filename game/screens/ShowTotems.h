#pragma once

#include <initializer_list>
#include <string_view>

namespace game::menus {

// ShowTotem(code) on the TutengChoose of each named object. A missing badge is one log line and
// does not keep the others from showing.
void ShowTotems(int code, std::initializer_list<std::string_view> badgeNames);

}  // namespace game::menus
