#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/TypeName.h"

/// The pointers that game code uses. All of them throw `NullReference` on an empty dereference, so a slip costs one
/// action and never the process. They are for the main thread only.
///
///   Ref<T>     owns; for children, records, and locals that must outlast a call
///   Weak<T>    does not own; for fields and callbacks that point sideways or up
///   Ptr<T>     does not own; for what outlives its readers, such as a table row
///   Handle<T>  does not own; for scene objects (see Object.h)
namespace Engine {

struct NullReference final : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowNullReference(std::string_view typeName);

class RefCounted;

namespace Detail {

/// Outlives its target for as long as weak pointers look at it.
struct WeakLink {
    RefCounted* target;
    uint32_t holders;
};

void Drop(WeakLink* link) noexcept;

template <class T>
T& Checked(T* pointer) {
    if (pointer == nullptr) [[unlikely]] {
        ThrowNullReference(TypeName<T>());
    }
    return *pointer;
}

}  // namespace Detail

/// The base of everything a `Ref` can own. Create it with `MakeRef`, never on the stack.
class RefCounted {
public:
    RefCounted() = default;
    /// A copy is a new object: it shares no owners with the one it was made from.
    RefCounted(const RefCounted& /*other*/) noexcept {}
    RefCounted& operator=(const RefCounted& /*other*/) noexcept { return *this; }
    virtual ~RefCounted() = default;

    uint32_t OwnerCount() const { return owners_; }

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void Retain() noexcept { ++owners_; }
    void Release() noexcept {
        if (--owners_ == 0) {
            Delete();
        }
    }
    void Delete() noexcept;
    Detail::WeakLink* Link();

    // The owners last, so that a derived class may put its first small fields in the padding after them.
    Detail::WeakLink* link_ = nullptr;
    uint32_t owners_ = 0;
};

/// Shared ownership of a `RefCounted`. `T` may be incomplete where the pointer is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(const_cast<std::remove_const_t<T>*>(object)) { Retain(); }
    template <std::derived_from<T> U>
    Ref(U& object) : Ref(static_cast<T*>(&object)) {}
    Ref(const Ref& other) : object_(other.object_) { Retain(); }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    ~Ref() {
        if (object_ != nullptr) {
            object_->Release();
        }
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* Get() const { return static_cast<T*>(object_); }
    T& operator*() const { return Detail::Checked(Get()); }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return object_ != nullptr; }

    /// The same object as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(std::nullptr_t) const { return object_ == nullptr; }
    bool operator==(const RefCounted* other) const { return object_ == other; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return other == object_;
    }

private:
    void Retain() {
        if (object_ != nullptr) {
            object_->Retain();
        }
    }

    RefCounted* object_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<RefCounted> T>
Ref(T&) -> Ref<T>;

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// Looks at a `RefCounted` without owning it, and turns empty when the last owner lets go.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : link_(object != nullptr ? const_cast<std::remove_const_t<T>*>(object)->Link() : nullptr) {
        Hold();
    }
    template <std::derived_from<T> U>
    Weak(U& object) : Weak(static_cast<T*>(&object)) {}
    template <std::derived_from<T> U>
    Weak(const Ref<U>& object) : Weak(static_cast<T*>(object.Get())) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Weak(const Weak<U>& other) : Weak(static_cast<T*>(other.Get())) {}
    Weak(const Weak& other) : link_(other.link_) { Hold(); }
    Weak(Weak&& other) noexcept : link_(std::exchange(other.link_, nullptr)) {}
    ~Weak() { Detail::Drop(link_); }

    Weak& operator=(Weak other) noexcept {
        std::swap(link_, other.link_);
        return *this;
    }

    T* Get() const { return static_cast<T*>(Target()); }
    T& operator*() const { return Detail::Checked(Get()); }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Target() != nullptr; }

    Ref<T> Lock() const { return Get(); }
    operator Ref<T>() const { return Lock(); }

    bool operator==(std::nullptr_t) const { return Target() == nullptr; }
    bool operator==(const RefCounted* other) const { return Target() == other; }
    template <class U>
    bool operator==(const Weak<U>& other) const {
        return other == Target();
    }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return other == Target();
    }

private:
    RefCounted* Target() const { return link_ != nullptr ? link_->target : nullptr; }

    void Hold() {
        if (link_ != nullptr) {
            ++link_->holders;
        }
    }

    Detail::WeakLink* link_ = nullptr;
};

template <class T>
Weak(T*) -> Weak<T>;
template <class T>
Weak(Ref<T>) -> Weak<T>;
template <std::derived_from<RefCounted> T>
Weak(T&) -> Weak<T>;

/// A plain pointer that throws where a plain pointer would crash.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(T* pointer) : pointer_(pointer) {}

    T* Get() const { return pointer_; }
    T& operator*() const { return Detail::Checked(pointer_); }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return pointer_ != nullptr; }
    bool operator==(const Ptr&) const = default;

private:
    T* pointer_ = nullptr;
};

/// Owns `object` until the current frame ends. Whatever is disposed or destroyed goes through here, so the plain
/// references to it that are still on the stack stay readable.
void KeepUntilEndOfFrame(Ref<RefCounted> object);

/// Lets go of everything given to `KeepUntilEndOfFrame`. Call it only with no game code on the stack.
void ReleaseKeptObjects();

}  // namespace Engine
