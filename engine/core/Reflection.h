#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

namespace engine {

template <class T>
class Reflection;

template <class T>
concept Reflectable = requires(Reflection<T>& r) {
    T::Reflect(r);
};

// Reads one designer value from JSON into a field of type T.
template <class T, class = void>
struct FieldCodec;

// Designer fields and methods callable by name, declared once in a class's static Reflect.
template <class T>
class Reflection {
public:
    struct Field {
        std::string name;
        std::function<void(T&, const nlohmann::json&, LoadContext&)> read;
    };
    struct Method {
        std::string name;
        std::function<void(T&)> call;
    };

    template <class F, class C>
    Reflection& field(const char* name, F C::*member) {
        fields_.push_back({name, [member](T& t, const nlohmann::json& j, LoadContext& ctx) {
                               FieldCodec<F>::Read(j, static_cast<C&>(t).*member, ctx);
                           }});
        return *this;
    }
    template <class C>
    Reflection& method(const char* name, void (C::*fn)()) {
        methods_.push_back({name, [fn](T& t) { (static_cast<C&>(t).*fn)(); }});
        return *this;
    }
    // Building an object that carries T but no C from data fails, naming the file and the path.
    template <class C>
    Reflection& needs() {
        needs_.push_back(
            {ShortTypeName(typeid(C)), [](const GameObject& go) { return go.GetComponent<C>() != nullptr; }});
        return *this;
    }
    // A template that a scene names (a boss its director makes later, say) and that carries T
    // runs `check` when the scene loads, so a broken data file of T fails the scene's load
    // instead of the copy made much later. `check` reads what T's construction will read.
    Reflection& readsData(DataCheck check) {
        dataChecks_.push_back(std::move(check));
        return *this;
    }
    Reflection& readsData(void (*check)()) {
        return readsData([check](const nlohmann::json&) { check(); });
    }
    // Brings in the fields, methods, needs and data checks a base class declares.
    template <class B>
    Reflection& base() {
        Reflection<B> rb;
        B::Reflect(rb);
        for (auto& f : rb.fields())
            fields_.push_back({f.name, [read = f.read](T& t, const nlohmann::json& j, LoadContext& c) {
                                   read(static_cast<B&>(t), j, c);
                               }});
        for (auto& m : rb.methods()) methods_.push_back({m.name, [call = m.call](T& t) { call(static_cast<B&>(t)); }});
        needs_.insert(needs_.end(), rb.needs().begin(), rb.needs().end());
        dataChecks_.insert(dataChecks_.end(), rb.dataChecks().begin(), rb.dataChecks().end());
        return *this;
    }

    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<Method>& methods() const { return methods_; }
    const std::vector<NeedInfo>& needs() const { return needs_; }
    const std::vector<DataCheck>& dataChecks() const { return dataChecks_; }

private:
    std::vector<Field> fields_;
    std::vector<Method> methods_;
    std::vector<NeedInfo> needs_;
    std::vector<DataCheck> dataChecks_;
};

namespace detail {
[[noreturn]] void WrongType(LoadContext& ctx, const char* expected, const nlohmann::json& j);
// A number within float's range; a whole number within int's.
float ReadNumber(const nlohmann::json& j, LoadContext& ctx);
int ReadInt(const nlohmann::json& j, LoadContext& ctx);
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static void Read(const nlohmann::json& j, bool& v, LoadContext& ctx) {
        if (!j.is_boolean()) detail::WrongType(ctx, "a boolean", j);
        v = j.get<bool>();
    }
};
template <>
struct FieldCodec<int> {
    static void Read(const nlohmann::json& j, int& v, LoadContext& ctx) { v = detail::ReadInt(j, ctx); }
};
template <>
struct FieldCodec<float> {
    static void Read(const nlohmann::json& j, float& v, LoadContext& ctx) { v = detail::ReadNumber(j, ctx); }
};
template <>
struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& j, std::string& v, LoadContext& ctx) {
        if (!j.is_string()) detail::WrongType(ctx, "a string", j);
        v = j.get<std::string>();
    }
};
template <>
struct FieldCodec<Vector2> {
    static void Read(const nlohmann::json& j, Vector2& v, LoadContext& ctx);
};
template <>
struct FieldCodec<Vector3> {
    static void Read(const nlohmann::json& j, Vector3& v, LoadContext& ctx);
};
template <>
struct FieldCodec<Color> {
    static void Read(const nlohmann::json& j, Color& v, LoadContext& ctx);
};
template <>
struct FieldCodec<Template> {
    static void Read(const nlohmann::json& j, Template& v, LoadContext& ctx) {
        if (j.is_null()) {
            v = {};
            return;
        }
        if (!j.is_string()) detail::WrongType(ctx, "a template name", j);
        v = ctx.ResolveTemplate(j.get<std::string>());
    }
};
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const nlohmann::json& j, E& v, LoadContext& ctx) { v = E(detail::ReadInt(j, ctx)); }
};

// An object reference names an object by path within the same file.
template <class T>
struct FieldCodec<ObjectRef<T>> {
    static void Read(const nlohmann::json& j, ObjectRef<T>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) detail::WrongType(ctx, "an object path", j);
        std::string path = j.get<std::string>();
        std::string where = ctx.Where();
        GameObject* scope = ctx.CurrentScope();
        ctx.Defer([&v, path, where, scope, &ctx] {
            GameObject* found = nullptr;
            try {
                found = &ctx.ResolveObject(path, scope);
            } catch (const DataError&) {
                throw DataError(where + ": no object at path '" + path + "'");
            }
            GameObject& go = *found;
            if constexpr (std::is_same_v<T, GameObject>) {
                v = &go;
            } else if constexpr (std::is_same_v<T, Transform>) {
                v = &go.transform();
            } else {
                T* c = go.GetComponent<T>();
                if (!c) throw DataError(where + ": object '" + path + "' has no " + ShortTypeName(typeid(T)));
                v = c;
            }
        });
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const nlohmann::json& j, std::vector<T>& v, LoadContext& ctx) {
        if (!j.is_array()) detail::WrongType(ctx, "a list", j);
        v.clear();
        v.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            LoadContext::Scope s(ctx, std::to_string(i));
            FieldCodec<T>::Read(j[i], v[i], ctx);
        }
    }
};

// A plain record (a struct with a static Reflect) read from a JSON object.
template <class R>
struct FieldCodec<R, std::enable_if_t<Reflectable<R> && !std::is_base_of_v<Component, R>>> {
    static void Read(const nlohmann::json& j, R& v, LoadContext& ctx) {
        if (!j.is_object()) detail::WrongType(ctx, "an object", j);
        Reflection<R> r;
        R::Reflect(r);
        for (auto it = j.begin(); it != j.end(); ++it) {
            LoadContext::Scope s(ctx, it.key());
            const typename Reflection<R>::Field* f = nullptr;
            for (const auto& cand : r.fields())
                if (cand.name == it.key()) f = &cand;
            if (!f) ctx.Fail("unknown field");
            f->read(v, it.value(), ctx);
        }
    }
};

}  // namespace engine
