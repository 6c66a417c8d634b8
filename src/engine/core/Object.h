#pragma once

#include "engine/core/Ref.h"

namespace Engine {

/// A scene object or one of its components: something that is destroyed at a moment of the game's choosing.
class Object : public RefCounted {
public:
    bool IsDestroyed() const { return destroyed_; }

protected:
    void MarkDestroyed() { destroyed_ = true; }

private:
    bool destroyed_ = false;
};

/// Points at an `Object` without owning it. Once the object is destroyed the handle tests false and throws when used.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(static_cast<Object*>(object)) {}
    template <std::derived_from<T> U>
    Handle(U& object) : Handle(static_cast<T*>(&object)) {}
    template <std::derived_from<T> U>
    Handle(const Ref<U>& object) : Handle(static_cast<T*>(object.Get())) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return static_cast<T*>(Live()); }
    T& operator*() const { return Detail::Checked(Get()); }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Live() != nullptr; }

    /// The same object as a `U`; empty when it is none.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(std::nullptr_t) const { return Live() == nullptr; }
    bool operator==(const Object* other) const { return Live() == other; }
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return other == Live();
    }

private:
    Object* Live() const {
        Object* object = object_.Get();
        return object != nullptr && !object->IsDestroyed() ? object : nullptr;
    }

    Weak<Object> object_;
};

template <class T>
Handle(T*) -> Handle<T>;
template <std::derived_from<Object> T>
Handle(T&) -> Handle<T>;

/// A member that holds running state: a copy of its owner starts with a fresh `T`.
template <class T>
class Transient {
public:
    Transient() = default;
    Transient(const Transient& /*other*/) {}
    Transient& operator=(const Transient&) = delete;

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

}  // namespace Engine
