#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Tag.h"

namespace engine {

// The tag texts a world has seen, each with its live objects in creation order: kept as objects
// are activated, deactivated, retagged and destroyed, so that a lookup costs what it returns.
class TagIndex {
public:
    // The list of `text` (made on first use); null for the empty text, which lists nothing.
    TagList* Intern(std::string_view text);
    // The list of `text`, if any object was ever given it.
    const TagList* Find(std::string_view text) const;
    // Into its tag's list, by creation order; out of it.
    static void Add(TagList& list, GameObject& go);
    static void Remove(TagList& list, GameObject& go);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, TagList, Hash, std::equal_to<>> lists_;
};

}  // namespace engine
