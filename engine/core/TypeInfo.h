#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/TypeId.h"

namespace engine {

class Component;
class GameObject;
struct ComponentClass;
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

// Reads and checks a data file a component class reads (its attack values, an animator), given
// the component's JSON; throws DataError for a broken one.
using DataCheck = std::function<void(const nlohmann::json& component)>;

// What the registry knows of a component class: its name, how to make one, its designer fields,
// its methods callable by name, the components it needs beside it and the data it reads.
struct TypeInfo {
    // The room for answers past the first eight is made with the class, not when the ninth comes:
    // that can be late in a run (a gem's first spawn at a boss's death), in a warm frame.
    TypeInfo() { moreBases_.reserve(kMoreBases); }

    std::string name;
    std::type_index type = typeid(void);
    TypeId id = nullptr;
    std::function<Component&(GameObject&)> create;  // empty for classes not made from data
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<NeedInfo> needs;
    std::vector<DataCheck> dataChecks;
    // The class's frame callbacks, learnt when a component of it is first attached.
    mutable const ComponentClass* frameCalls = nullptr;
    // Whether the class is one of those its world last found no instance of (World::Instance),
    // as of that list's version `absentSeen`.
    mutable std::uint32_t absentSeen = 0;
    mutable bool answersAbsent = false;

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

    // Whether this class derives from `base`, as learnt by asking once (probe() is the dynamic_cast
    // of one of its components); a class is asked about few bases, so a short list is the fastest.
    template <class Probe>
    bool Derives(TypeId base, Probe&& probe) const {
        for (std::size_t i = 0; i < fewBases_; ++i)
            if (bases_[i].first == base) return bases_[i].second;
        for (const auto& [b, yes] : moreBases_)
            if (b == base) return yes;
        bool yes = probe();
        if (fewBases_ < bases_.size()) {
            bases_[fewBases_++] = {base, yes};
        } else {
            moreBases_.emplace_back(base, yes);
        }
        return yes;
    }

private:
    // The first answers in place, so that a lookup met late in a run (a wave's first music
    // cue, say) allocates nothing as it learns; a rigid body or a sprite is asked about most
    // behaviour classes, hence the room for many more.
    static constexpr std::size_t kMoreBases = 64;
    mutable std::array<std::pair<TypeId, bool>, 8> bases_{};
    mutable std::size_t fewBases_ = 0;
    mutable std::vector<std::pair<TypeId, bool>> moreBases_;
};

std::string ShortTypeName(const std::type_info& t);  // "game::GameManager" -> "GameManager"

}  // namespace engine
