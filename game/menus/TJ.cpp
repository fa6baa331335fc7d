/*
 * Finds a part's entry in two steps: the category selects a group object, then the group's direct
 * children are compared by name. Failure at either step gives nullptr, so callers must check the
 * result.
 */
#include "game/menus/TJ.h"

#include <array>
#include <optional>
#include <utility>

#include "game/menus/Texts.h"

namespace game::menus {

namespace {

std::optional<std::string_view> CategoryPrefix(std::string_view category) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kPrefixes{{
        {PlaneCategory, PlanePrefix},
        {ShieldCategory, ShieldPrefix},
        {SecondaryCategory, SecondaryPrefix},
        {WingmanCategory, WingmanPrefix},
        {OtherCategory, OtherPrefix},
    }};
    for (const auto& [value, prefix] : kPrefixes)
        if (category == value) return prefix;
    return std::nullopt;
}

}  // namespace

engine::Transform* TJ::FindPart(std::string_view partName, std::string_view category) const {
    std::optional<std::string_view> prefix = CategoryPrefix(category);
    if (!prefix || partName.empty()) return nullptr;
    std::string_view groupPath = *prefix;
    // The prefix is a path piece ending in a slash, while Find is given the bare name: "Planes/"
    // becomes "Planes".
    if (groupPath.ends_with('/')) groupPath.remove_suffix(1);
    engine::Transform* group = groupPath.empty() ? &transform() : transform().Find(groupPath);
    if (!group) return nullptr;
    // Entries no longer alive are skipped, and among equal names the first living child wins.
    for (engine::Transform* entry : group->children())
        if (entry->gameObject().IsAlive() && entry->gameObject().name == partName) return entry;
    return nullptr;
}

}  // namespace game::menus
