#pragma once

#include <string_view>

// Every text of the sample behaviours that is compared, stored, shown or logged, one per role.
namespace game::samples {

// Log line of a projectile's collision: start, the other object's name, middle, its tag.
inline constexpr std::string_view DemoLogStart = "projectile hit ";
inline constexpr std::string_view DemoLogMid = " tagged ";

}  // namespace game::samples
