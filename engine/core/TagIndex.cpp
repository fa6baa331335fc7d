/*
 * Files objects under their tag text, in lists sorted by creation order. Assigning a different
 * text to a Tag goes through WorldHooks::Retag on the current world. Intern finds or makes the
 * list of a text, while Add and Remove keep its order, on which their binary searches depend.
 */
#include "engine/core/TagIndex.h"

#include <algorithm>
#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/internal/WorldHooks.h"

namespace engine {

namespace {
bool MadeBefore(const GameObject* a, const GameObject* b) { return a->creationOrder() < b->creationOrder(); }
}  // namespace

const std::string& Tag::Untagged() {
    static const std::string none;
    return none;
}

Tag& Tag::operator=(std::string_view text) {
    if (text != view()) detail::WorldHooks::Retag(World::Current(), *owner_, text);
    return *this;
}

std::ostream& operator<<(std::ostream& out, const Tag& tag) { return out << tag.str(); }

TagList* TagIndex::Intern(std::string_view text) {
    if (text.empty()) return nullptr;
    if (auto it = lists_.find(text); it != lists_.end()) return &it->second;
    auto [it, added] = lists_.emplace(std::string(text), TagList{std::string(text), {}});
    // An unordered_map leaves its elements in place when it rehashes, so this pointer stays good
    // as more texts are added.
    return &it->second;
}

const TagList* TagIndex::Find(std::string_view text) const {
    auto it = lists_.find(text);
    return it == lists_.end() ? nullptr : &it->second;
}

void TagIndex::Add(TagList& list, GameObject& go) {
    auto& v = list.live;
    // Objects mostly come alive in creation order: the end is the usual place.
    if (v.empty() || MadeBefore(v.back(), &go)) v.push_back(&go);
    else v.insert(std::upper_bound(v.begin(), v.end(), &go, MadeBefore), &go);
}

void TagIndex::Remove(TagList& list, GameObject& go) {
    auto& v = list.live;
    // Taking out the newest object needs no search and shifts nothing.
    if (!v.empty() && v.back() == &go) {
        v.pop_back();
        return;
    }
    auto at = std::lower_bound(v.begin(), v.end(), &go, MadeBefore);
    // An object that is not listed leaves the list as it was.
    if (at != v.end() && *at == &go) v.erase(at);
}

}  // namespace engine
