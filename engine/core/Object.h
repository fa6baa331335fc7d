#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class World;

// Thrown when code uses a reference to an object that no longer exists.
class MissingObject : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of everything that lives in the world and can be referred to weakly.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // False once Destroy has been called on it (its memory lives until the frame ends).
    bool IsAlive() const { return !destroyed_; }
    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return gen_; }

private:
    friend class World;
    std::uint32_t slot_ = 0;
    std::uint32_t gen_ = 0;
    bool destroyed_ = false;
};

namespace detail {
bool IsLive(std::uint32_t slot, std::uint32_t gen);
}

// A weak handle: equal to null once its object is destroyed; using it then throws MissingObject.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* p) : ptr_(p) {
        if (p) {
            slot_ = p->slot();
            gen_ = p->generation();
        }
    }
    ObjectRef(T& p) : ObjectRef(&p) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> ObjectRef(const ObjectRef<U>& o) : ptr_(o.get()) {
        if (ptr_) {
            slot_ = o.slotIndex();
            gen_ = o.gen();
        }
    }

    T* get() const { return ptr_ && detail::IsLive(slot_, gen_) ? ptr_ : nullptr; }
    T& operator*() const { return deref(); }
    T* operator->() const { return &deref(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const ObjectRef<U>& o) const {
        return get() == o.get();
    }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { ptr_ = nullptr; }

    std::uint32_t slotIndex() const { return slot_; }
    std::uint32_t gen() const { return gen_; }

private:
    T& deref() const {
        T* p = get();
        if (!p) throw MissingObject("reference to a missing object");
        return *p;
    }
    T* ptr_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t gen_ = 0;
};

}  // namespace engine
