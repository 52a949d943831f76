#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/object_table.h"

namespace engine {

// Base of everything that lives in a scene and can be destroyed. Each object
// holds a slot of the object table from its construction until it is gone,
// which is the moment it is destroyed, long before its memory is freed at
// the end of the frame.
class Object {
public:
    Object() : _handle(ObjectTable::Acquire()) {}
    Object& operator=(const Object&) = delete;
    // Out of line, so the class's virtual table is made once, in object.cpp,
    // rather than in every file that includes this header.
    virtual ~Object();

    bool IsAlive() const { return ObjectTable::IsCurrent(_handle); }
    ObjectHandle Handle() const { return _handle; }

protected:
    // For copies of a live object (engine/scene/object_copy.h): the copy is
    // a new object with a life of its own.
    Object(const Object&) : Object() {}

private:
    friend class World;
    void MarkGone() { ObjectTable::Release(_handle); }

    ObjectHandle _handle;
    bool _destroyRequested = false;  // its destroy hooks are running or have run
};

// Thrown when code reaches through a Ref whose target is gone or was never
// set: a clear error the frame loop logs, instead of a null dereference.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowMissingReference(const std::type_info& type);

// A weak handle to a scene object or component: its target and the target's
// object-table handle. Reads as empty from the moment the target is
// destroyed. Use it wherever code asks "is it still there"; reaching through
// an empty one with -> or * throws MissingReferenceError.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: like a pointer
    Ref(T* target) : _target(target) {  // NOLINT: like a pointer
        if (target) _handle = target->Handle();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const { return _target && ObjectTable::IsCurrent(_handle) ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowMissingReference(typeid(T));
        return *target;
    }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    T* _target = nullptr;
    ObjectHandle _handle;
};

}  // namespace engine
