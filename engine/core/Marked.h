#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Reflection.h"

namespace engine {

// A designer field that tells its owner when it is assigned (`owner->FieldChanged()`), so the
// owner's service can keep its own copy of the value instead of reading the field in every step.
// It reads as the value (`float g = body.gravityScale;`, `body.velocity->x`) and is written whole
// (`body.velocity = v;`, `+=`). The owner, a friend, may write the value without the call.
template <class T, class Owner>
class Marked {
public:
    explicit Marked(Owner* owner, T value = T{}) : owner_(owner), value_(value) {}
    Marked(const Marked&) = delete;
    Marked& operator=(const Marked& other) { return *this = other.value_; }
    Marked& operator=(const T& v) {
        value_ = v;
        owner_->FieldChanged();
        return *this;
    }
    template <class U>
    Marked& operator+=(const U& d) {
        return *this = T(value_ + d);
    }
    template <class U>
    Marked& operator-=(const U& d) {
        return *this = T(value_ - d);
    }
    template <class U>
    Marked& operator*=(const U& d) {
        return *this = T(value_ * d);
    }

    operator const T&() const { return value_; }
    const T& value() const { return value_; }
    const T* operator->() const { return &value_; }

private:
    friend Owner;
    Owner* owner_;
    T value_;
};

template <class T, class Owner>
struct FieldCodec<Marked<T, Owner>> {
    static void Read(const nlohmann::json& j, Marked<T, Owner>& v, LoadContext& ctx) {
        T x = v;
        FieldCodec<T>::Read(j, x, ctx);
        v = x;
    }
};

}  // namespace engine
