/*
 * Keeps class descriptions under name, run-time type and TypeId, plus the named template lists.
 * Registered classes come in through Store, which files them under all three keys. A class asked
 * for by type but not registered gets a bare entry, which Find does not see.
 */
#include "engine/core/Registry.h"

#include <algorithm>

namespace engine {

TypeInfo& Registry::Store(std::unique_ptr<TypeInfo> info) {
    // Taken before the move below empties info. byName_ owns the entry and the other maps only
    // point to it; adding a class again under its name frees the old entry, so pointers kept from
    // Find must be looked up again when version() changes.
    TypeInfo& ref = *info;
    ++version_;
    byType_[ref.type] = &ref;
    byId_[ref.id] = &ref;
    byName_[ref.name] = std::move(info);
    return ref;
}

const TypeInfo* Registry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

void Registry::Place(std::string_view list, std::string templateName) {
    auto it = placements_.find(list);
    if (it == placements_.end()) it = placements_.emplace(std::string(list), std::vector<std::string>{}).first;
    // Registering a subsystem's types twice places its templates once.
    if (std::find(it->second.begin(), it->second.end(), templateName) == it->second.end())
        it->second.push_back(std::move(templateName));
}

const std::vector<std::string>* Registry::Placements(std::string_view list) const {
    auto it = placements_.find(list);
    return it == placements_.end() ? nullptr : &it->second;
}

TypeInfo& Registry::Lookup(std::type_index type, const std::type_info& info) {
    auto it = byType_.find(type);
    if (it != byType_.end()) return *it->second;
    auto bare = std::make_unique<TypeInfo>();
    bare->name = ShortTypeName(info);
    bare->type = type;
    TypeInfo& ref = *bare;
    byType_[type] = &ref;
    // bare_ keeps the entry alive even when Store later points byType_ at a full one, so
    // references already handed out stay valid.
    bare_.push_back(std::move(bare));
    return ref;
}

const TypeInfo& Registry::ForType(std::type_index type, const std::type_info& info) { return Lookup(type, info); }

const TypeInfo& Registry::ForType(TypeId id, const std::type_info& info) {
    auto it = byId_.find(id);
    if (it != byId_.end()) return *it->second;
    TypeInfo& found = Lookup(std::type_index(info), info);
    found.id = id;  // a bare one first met as a run-time type learns its id here
    byId_[id] = &found;
    return found;
}

}  // namespace engine
