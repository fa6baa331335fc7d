#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class GameObject;
class LoadContext;

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
};

// A component class that every object carrying the class must also carry.
struct NeedInfo {
    std::string name;
    std::function<bool(const GameObject&)> present;
};

struct MethodInfo {
    std::string name;
    std::function<void(Component&)> call;
};

// What the registry knows of a component class: its name, how to make one, its designer fields,
// its methods callable by name and the components it needs beside it.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component&(GameObject&)> create;  // empty for classes not made from data
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<NeedInfo> needs;

    const FieldInfo* FindField(std::string_view n) const {
        for (const auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
    const MethodInfo* FindMethod(std::string_view n) const {
        for (const auto& m : methods)
            if (m.name == n) return &m;
        return nullptr;
    }
};

std::string ShortTypeName(const std::type_info& t);  // "game::GameManager" -> "GameManager"

}  // namespace engine
