#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

// A pool of reusable instances. Get hands out the most recently released
// free instance, or makes one with the create callback; Release keeps the
// instance free while fewer than maxSize are, and destroys it otherwise.
// When instances are scene objects or components, Get activates the object
// before the get callback runs. Main thread only.
template <typename T>
class ObjectPool {
public:
    using Create = std::function<T()>;
    using Action = std::function<void(T&)>;

    // Throws std::invalid_argument without a create callback or with a
    // maximum size below 1.
    ObjectPool(Create create, Action onGet = nullptr, Action onRelease = nullptr, Action onDestroy = nullptr,
               bool collectionCheck = true, int defaultCapacity = 10, int maxSize = 10000)
        : _create(std::move(create)),
          _onGet(std::move(onGet)),
          _onRelease(std::move(onRelease)),
          _onDestroy(std::move(onDestroy)),
          _collectionCheck(collectionCheck),
          _maxSize(maxSize) {
        if (!_create) throw std::invalid_argument("An object pool needs a create callback");
        if (maxSize < 1) throw std::invalid_argument("An object pool's maximum size must be at least 1");
        _free.reserve(static_cast<std::size_t>(std::clamp(defaultCapacity, 0, maxSize)));
    }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T Get() {
        T instance;
        if (_free.empty()) {
            instance = _create();
            ++_countAll;
            ++_countCreated;
        } else {
            instance = std::move(_free.back());
            _free.pop_back();
        }
        ++_countActive;
        Activate(instance);
        if (_onGet) _onGet(instance);
        return instance;
    }

    // Refuses, with an error on the log and false, an instance that is free
    // already.
    bool Release(T instance) {
        if (_collectionCheck && std::find(_free.begin(), _free.end(), instance) != _free.end()) {
            Log::Error("Trying to release an object that is already free in its pool");
            return false;
        }
        if (_countActive > 0) --_countActive;
        if (_onRelease) _onRelease(instance);
        if (static_cast<int>(_free.size()) < _maxSize) {
            _free.push_back(std::move(instance));
        } else {
            --_countAll;
            if (_onDestroy) _onDestroy(instance);
        }
        return true;
    }

    // Destroys every free instance and starts the count of created ones anew.
    void Clear() {
        std::vector<T> free = std::move(_free);
        _free.clear();
        for (auto& instance : free)
            if (_onDestroy) _onDestroy(instance);
        _countAll = _countActive;
        _countCreated = 0;
    }

    // Instances of this pool that exist: handed out or free.
    int CountAll() const { return _countAll; }
    int CountActive() const { return _countActive; }
    int CountInactive() const { return static_cast<int>(_free.size()); }
    // Instances made since the pool was built or last cleared.
    int CountCreated() const { return _countCreated; }
    int MaxSize() const { return _maxSize; }

private:
    static void Activate(T& instance) {
        if constexpr (std::is_pointer_v<T>) {
            using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
            if constexpr (std::is_base_of_v<SceneObject, Pointee>) {
                if (instance && instance->IsAlive()) instance->SetActive(true);
            } else if constexpr (std::is_base_of_v<Component, Pointee>) {
                if (instance && instance->IsAlive() && instance->sceneObject()) instance->sceneObject()->SetActive(true);
            }
        }
    }

    Create _create;
    Action _onGet;
    Action _onRelease;
    Action _onDestroy;
    bool _collectionCheck;
    int _maxSize;
    std::vector<T> _free;  // last released at the back
    int _countAll = 0;
    int _countActive = 0;
    int _countCreated = 0;
};

}  // namespace engine
