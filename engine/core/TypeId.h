#pragma once

#include <type_traits>

namespace engine {

// A class's identity as one address, known at compile time: comparing two is one instruction,
// where comparing std::type_info may compare the mangled names.
using TypeId = const void*;

namespace detail {
template <class T>
struct TypeKey {
    static constexpr char key = 0;
};
}  // namespace detail

template <class T>
constexpr TypeId TypeIdOf() {
    return &detail::TypeKey<std::remove_cv_t<T>>::key;
}

}  // namespace engine
