/*
 * Maps a type name to two functions: one builds a behaviour from JSON, the other clones an
 * existing one. Add generates both for a concrete class, so code holding only a name or a base
 * reference can still create the right type. Find returns the entry for a name, or null when none
 * was added.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Reflection.h"

namespace engine {

// The state behaviour classes controller data may name, with their designer fields.
class StateBehaviourTypes {
public:
    struct Entry {
        // Reads a behaviour from its JSON object (fields other than "type"); throws DataError.
        std::function<std::unique_ptr<StateMachineBehaviour>(const nlohmann::json&, LoadContext&)> read;
        std::function<std::unique_ptr<StateMachineBehaviour>(const StateMachineBehaviour&)> copy;
    };

    template <class T>
    void Add(std::string name = ShortTypeName(typeid(T))) {
        // Entry::copy clones through T's copy constructor, so a class without one is refused at
        // compile time.
        static_assert(std::is_base_of_v<StateMachineBehaviour, T> && std::is_copy_constructible_v<T>);
        Entry e;
        e.read = [](const nlohmann::json& j, LoadContext& ctx) -> std::unique_ptr<StateMachineBehaviour> {
            auto t = std::make_unique<T>();
            if constexpr (Reflectable<T>) {
                Reflection<T> r;
                T::Reflect(r);
                // Only keys present in the JSON are read; a field left out keeps the value T's
                // constructor gave it.
                for (auto it = j.begin(); it != j.end(); ++it) {
                    if (it.key() == "type") continue;
                    LoadContext::Scope s(ctx, it.key());
                    const typename Reflection<T>::Field* f = nullptr;
                    for (const auto& cand : r.fields())
                        if (cand.name == it.key()) f = &cand;
                    // The next line dereferences f, so this relies on Fail throwing rather than
                    // returning.
                    if (!f) ctx.Fail("unknown field");
                    f->read(*t, it.value(), ctx);
                }
            } else {
                // A class without Reflect has no designer fields, so a key other than "type" is an
                // error.
                for (auto it = j.begin(); it != j.end(); ++it)
                    if (it.key() != "type") {
                        LoadContext::Scope s(ctx, it.key());
                        ctx.Fail("unknown field");
                    }
            }
            return t;
        };
        // The cast is unchecked: b must really be a T, so take the entry registered for the
        // object's own class.
        e.copy = [](const StateMachineBehaviour& b) -> std::unique_ptr<StateMachineBehaviour> {
            return std::make_unique<T>(static_cast<const T&>(b));
        };
        // Adding a name again replaces its entry.
        entries_[std::move(name)] = std::move(e);
    }

    const Entry* Find(std::string_view name) const {
        // The transparent std::less<> lets a string_view be looked up without building a string.
        auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
