#pragma once

#include <memory>

namespace engine {

// Shared between an object and every Ref to it: flips to false the moment the
// object is destroyed, long before its memory is freed at the end of the frame.
struct LifeToken {
    bool alive = true;
};

// Base of everything that lives in a scene and can be destroyed.
class Object {
public:
    Object() = default;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { _life->alive = false; }

    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<LifeToken>& LifeOf() const { return _life; }

protected:
    // For copies of a live object (engine/scene/object_copy.h): the copy is
    // a new object with a life of its own.
    Object(const Object&) {}

private:
    friend class World;
    std::shared_ptr<LifeToken> _life = std::make_shared<LifeToken>();
    bool _destroyRequested = false;  // its destroy hooks are running or have run
};

// A weak handle to a scene object or component: reads as empty from the
// moment its target is destroyed. Use it wherever code asks "is it still there".
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: like a pointer
    Ref(T* target) : _target(target) {  // NOLINT: like a pointer
        if (target) _life = target->LifeOf();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const { return (_life && _life->alive) ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    T* _target = nullptr;
    std::shared_ptr<LifeToken> _life;
};

}  // namespace engine
