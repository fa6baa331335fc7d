#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/TypeInfo.h"

namespace engine {

// Turns type names from data into components and knows every class's fields and methods.
class Registry {
public:
    template <class T>
    TypeInfo& Add(std::string name = ShortTypeName(typeid(T))) {
        auto info = std::make_unique<TypeInfo>();
        info->name = std::move(name);
        info->type = typeid(T);
        info->id = TypeIdOf<T>();
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            info->create = [](GameObject& go) -> Component& { return go.AddComponent<T>(); };
        if constexpr (Reflectable<T>) {
            Reflection<T> r;
            T::Reflect(r);
            for (const auto& f : r.fields())
                info->fields.push_back(
                    {f.name, [read = f.read](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                         read(static_cast<T&>(c), j, ctx);
                     }});
            for (const auto& m : r.methods())
                info->methods.push_back({m.name, [call = m.call](Component& c) { call(static_cast<T&>(c)); }});
            info->needs = r.needs();
            info->dataChecks = r.dataChecks();
        }
        return Store(std::move(info));
    }

    const TypeInfo* Find(std::string_view name) const;

    // Templates that code lists for scenes to place: a scene's {"placements": LIST} stands for
    // one root object per template of the list, named after it, in the order they were first
    // added (a template added again keeps its place).
    void Place(std::string_view list, std::string templateName);
    // The templates of a list; null for a list that nothing was added to.
    const std::vector<std::string>* Placements(std::string_view list) const;
    // Bumps at every class added, so what was found by name before can tell it may be stale.
    std::uint64_t version() const { return version_; }
    // The registered info of a class, or a bare one (name only) for classes never registered.
    const TypeInfo& ForType(std::type_index type, const std::type_info& info);
    // The same for a class known at compile time, found without hashing its name.
    const TypeInfo& ForType(TypeId id, const std::type_info& info);

private:
    TypeInfo& Store(std::unique_ptr<TypeInfo> info);
    TypeInfo& Lookup(std::type_index type, const std::type_info& info);
    // By name: every component of every object built from data is looked up here.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>, NameHash, std::equal_to<>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::unordered_map<TypeId, TypeInfo*> byId_;
    std::vector<std::unique_ptr<TypeInfo>> bare_;
    std::map<std::string, std::vector<std::string>, std::less<>> placements_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
