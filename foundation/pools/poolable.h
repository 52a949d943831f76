#pragma once

#include <memory>

namespace lexiburst {

template <typename T>
class SceneObjectPool;

// An instance that wants to know about its pool's steps. The pool is held
// weakly: an instance may outlive it, and then has nowhere to return to.
template <typename T>
class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual std::weak_ptr<SceneObjectPool<T>> Pool() const = 0;
    virtual void SetPool(std::weak_ptr<SceneObjectPool<T>> pool) = 0;

    // Once, when the pool makes the instance; implementations keep the pool.
    virtual void Initialize(std::weak_ptr<SceneObjectPool<T>> pool) = 0;
    virtual void OnGet() = 0;
    virtual void OnRelease() = 0;
    virtual void OnInstanceDestroy() = 0;
    // Returns the instance to its pool (some instances wait a while first).
    virtual void Release() = 0;
};

}  // namespace lexiburst
