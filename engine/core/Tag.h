#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// One tag text of a world and its live objects (alive and active in hierarchy), in creation order.
struct TagList {
    std::string name;
    std::vector<GameObject*> live;
    std::size_t members = 0;  // alive objects with the tag, live or not: the room `live` keeps
};

// A game object's tag. Assigning it refiles the object under the new text at once, so that
// finding by tag reads the tag's own list instead of every object.
class Tag {
public:
    explicit Tag(GameObject& owner) : owner_(&owner) {}
    Tag(const Tag&) = delete;
    Tag& operator=(const Tag& other) { return *this = other.view(); }
    Tag& operator=(std::string_view text);

    const std::string& str() const { return list_ ? list_->name : Untagged(); }
    std::string_view view() const { return str(); }
    operator const std::string&() const { return str(); }
    bool empty() const { return list_ == nullptr; }
    void clear() { *this = std::string_view(); }

    friend bool operator==(const Tag& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const Tag& a, const Tag& b) { return a.view() == b.view(); }

private:
    friend class World;
    static const std::string& Untagged();

    GameObject* owner_;
    TagList* list_ = nullptr;  // null when untagged
};

std::ostream& operator<<(std::ostream& out, const Tag& tag);

}  // namespace engine
