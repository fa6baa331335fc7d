#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Reflection.h"
#include "engine/core/Registry.h"
#include "game/planes/ShotMover.h"

namespace game {

// A class name usable as a template argument, so that every shot class is its own type.
template <std::size_t N>
struct ShotName {
    char text[N]{};
    constexpr ShotName(const char (&s)[N]) { std::copy_n(s, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

// One row of the shot movers' table: the class name in data and its rules.
template <ShotName Name, ShotProfile Profile>
struct ShotRow {
    static constexpr std::string_view name = Name.view();
    static constexpr ShotProfile profile = Profile;
};

// One straight-flying shot class of the table.
template <class Row>
class ShotMember final : public ShotMover {
public:
    ShotMember() : ShotMover(Row::profile) {}

    static void Reflect(engine::Reflection<ShotMember>& r) { r.template base<ShotMover>(); }
    static void Register(engine::Registry& registry) { registry.Add<ShotMember>(std::string(Row::name)); }
};

}  // namespace game
