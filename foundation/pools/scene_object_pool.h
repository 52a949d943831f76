#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/pool/object_pool.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_scheduler.h"
#include "foundation/pools/pool_config.h"
#include "foundation/pools/pool_type_name.h"
#include "foundation/pools/poolable.h"

namespace lexiburst {

// Reuses instances of a template object: board tiles, indicators, effects.
// Free instances wait inactive under the config's container; Get hands out
// the one released last, or builds a new one named "<template>_<n>", n
// counting from 0 since the pool was configured or last cleared.
//
// Make pools with std::make_shared, so that IPoolable instances can find
// their way back. Main thread only.
template <typename T>
class SceneObjectPool : public std::enable_shared_from_this<SceneObjectPool<T>> {
    static_assert(std::is_base_of_v<engine::Component, T>, "pooled instances are components of scene objects");

public:
    SceneObjectPool() = default;
    SceneObjectPool(const SceneObjectPool&) = delete;
    SceneObjectPool& operator=(const SceneObjectPool&) = delete;
    // Stops a pre-warm still spread over frames; free instances stay under
    // the container, which owns them.
    virtual ~SceneObjectPool() {
        *_alive = false;
        if (cancellationToken) cancellationToken->Cancel();
    }

    // Keeps the config (naming the pool when it has no name) and starts an
    // empty pool. Configuring again stops a running pre-warm and destroys
    // the free instances of the pool it replaces.
    virtual void Configure(std::shared_ptr<PoolConfig<T>> config,
                           std::shared_ptr<const PoolActionConfig<T>> poolActionConfig) {
        if (!config) throw std::invalid_argument("A scene-object pool needs a config");
        // Built first, so that a config the engine pool refuses (a maximum
        // size below 1) leaves this pool as it was.
        auto pool = std::make_unique<engine::ObjectPool<engine::Ref<T>>>(
            [this] { return engine::Ref<T>(CreateInstance()); },
            [this](engine::Ref<T>& instance) { OnGet(instance.Get()); },
            [this](engine::Ref<T>& instance) { OnRelease(instance.Get()); },
            [this](engine::Ref<T>& instance) { OnDestroy(instance.Get()); }, true, config->defaultCapacity,
            config->maxSize);
        if (_pool) {
            Dispose();
            _pool->Clear();
        }
        _config = std::move(config);
        AddActionConfig(std::move(poolActionConfig));
        if (!_config->name) _config->name = PoolTypeName<T>() + " Pool";
        cancellationToken = std::make_shared<engine::CancellationTokenSource>();
        _isWarmed = false;
        _pool = std::move(pool);
    }

    // Adds the config's callbacks after those added before; none adds nothing.
    virtual void AddActionConfig(std::shared_ptr<const PoolActionConfig<T>> config) {
        if (!config) return;
        auto combined = _poolActionConfig ? std::make_shared<Combined>(*_poolActionConfig) : std::make_shared<Combined>();
        combined->push_back({config, *config});
        _poolActionConfig = std::move(combined);
    }

    // Takes away the callbacks that the same config added, its latest adding
    // first.
    virtual void RemoveActionConfig(const std::shared_ptr<const PoolActionConfig<T>>& config) {
        if (!config || !_poolActionConfig) return;
        auto combined = std::make_shared<Combined>(*_poolActionConfig);
        for (auto it = combined->rbegin(); it != combined->rend(); ++it) {
            if (it->source == config) {
                combined->erase(std::next(it).base());
                break;
            }
        }
        _poolActionConfig = std::move(combined);
    }

    // Stops a pre-warm spread over frames at its next frame.
    virtual void Dispose() {
        if (cancellationToken) cancellationToken->Cancel();
    }

    // An active instance. Throws std::logic_error before Configure, and when
    // a new instance cannot be built.
    virtual T* Get() {
        RequirePool();
        // Free instances destroyed from outside (with their container, say)
        // are passed over.
        for (int attempts = _pool->CountInactive() + 1; attempts > 0; --attempts) {
            if (T* instance = _pool->Get().Get()) return instance;
        }
        return nullptr;
    }

    // Frees the instance for reuse, or destroys it when maxSize are free
    // already. An instance that is free already is refused with an error; an
    // absent or destroyed one is ignored.
    virtual void Release(T* instance) {
        if (!_pool || !Present(instance)) return;
        _pool->Release(engine::Ref<T>(instance));
    }

    // Destroys the free instances and starts the naming over.
    virtual void Clear() {
        if (_pool) _pool->Clear();
    }

    // Builds preWarmCount instances ahead of use and frees them, all at once
    // or preWarmPerFrame a frame; returns at once either way. Nothing when
    // warmed already. Disposing stops a pre-warm between frames, leaving the
    // instances built so far out of the pool, inactive, and the pool unwarmed.
    virtual void PreWarm() { RunPreWarm().Forget(); }

    engine::SceneObject* Container() const { return _config ? _config->container.Get() : nullptr; }
    const std::shared_ptr<PoolConfig<T>>& Config() const { return _config; }
    bool IsWarmed() const { return _isWarmed; }
    int CountInactive() const { return _pool ? _pool->CountInactive() : 0; }

    // Running while a pre-warm is; none otherwise.
    std::shared_ptr<engine::CancellationTokenSource> cancellationToken;

protected:
    virtual T* CreateInstance() {
        if (!_config->template_)
            throw std::logic_error("The pool \"" + _config->name.value_or("") + "\" has no template");
        const engine::Prefab& prefab = *_config->template_;
        engine::SceneObject* container = _config->container.Get();
        const bool worldPositionStays = _config->worldPositionStays;
        // Built at the root when its placement is meant in world space, then
        // moved under the container keeping it; woken only once in place.
        engine::SceneObject* object =
            engine::SceneObject::Create(prefab.name, worldPositionStays ? nullptr : container);
        object->SetActive(false);
        try {
            if (prefab.build) prefab.build(*object);
        } catch (...) {
            engine::Destroy(object);
            throw;
        }
        if (worldPositionStays && container) object->SetParent(container, true);
        object->SetName(prefab.name + "_" + std::to_string(_pool->CountCreated()));
        object->SetActive(prefab.activeSelf);
        T* instance = object->GetComponent<T>();
        if (!instance) {
            engine::Destroy(object);
            throw std::logic_error("The template \"" + prefab.name + "\" of the pool \"" + _config->name.value_or("") +
                                   "\" builds no " + PoolTypeName<T>());
        }
        if (auto* poolable = dynamic_cast<IPoolable<T>*>(instance)) poolable->Initialize(this->weak_from_this());
        Run(&PoolActionConfig<T>::onCreate, instance);
        return instance;
    }

    virtual void OnGet(T* instance) {
        if (!Present(instance)) return;
        instance->sceneObject()->SetActive(true);
        Run(&PoolActionConfig<T>::onGet, instance);
        if (auto* poolable = dynamic_cast<IPoolable<T>*>(instance)) poolable->OnGet();
    }

    virtual void OnRelease(T* instance) {
        if (!Present(instance)) return;
        Run(&PoolActionConfig<T>::onRelease, instance);
        if (auto* poolable = dynamic_cast<IPoolable<T>*>(instance)) poolable->OnRelease();
        engine::SceneObject* object = instance->sceneObject();
        object->SetParent(_config->container.Get(), true);
        object->SetActive(false);
    }

    virtual void OnDestroy(T* instance) {
        if (!Present(instance)) return;
        Run(&PoolActionConfig<T>::onDestroy, instance);
        if (auto* poolable = dynamic_cast<IPoolable<T>*>(instance)) poolable->OnInstanceDestroy();
        engine::Destroy(instance->sceneObject());
    }

private:
    struct Entry {
        std::shared_ptr<const PoolActionConfig<T>> source;
        PoolActionConfig<T> callbacks;  // as they were when added
    };
    using Combined = std::vector<Entry>;

    // Asked of the object base, since some components (particle systems)
    // have an IsAlive of their own.
    static bool Present(const T* instance) {
        return instance && static_cast<const engine::Object*>(instance)->IsAlive() && instance->sceneObject();
    }

    void RequirePool() const {
        if (!_pool) throw std::logic_error("The scene-object pool is not configured");
    }

    // Runs one kind of callback of every added config, in the order added,
    // over the list as it was when the run began.
    void Run(std::function<void(T*)> PoolActionConfig<T>::*kind, T* instance) {
        const std::shared_ptr<const Combined> combined = _poolActionConfig;
        if (!combined) return;
        for (const Entry& entry : *combined) {
            const auto& callback = entry.callbacks.*kind;
            if (callback) callback(instance);
        }
    }

    engine::Task<> RunPreWarm() {
        const auto source = cancellationToken;
        const auto alive = _alive;
        const auto dropSource = [this, &source] {
            if (cancellationToken == source) cancellationToken.reset();
        };
        const int count = _config ? _config->preWarmCount : 0;
        if (_isWarmed || count <= 0 || !_pool) {
            dropSource();
            co_return;
        }
        const bool spread = _config->asyncPreWarm;
        // A count below 1 would never reach a frame boundary.
        const int perFrame = std::max(1, _config->preWarmPerFrame);
        std::vector<engine::Ref<T>> taken;
        taken.reserve(static_cast<std::size_t>(count));
        try {
            for (int i = 0; i < count; ++i) {
                engine::Ref<T> instance = _pool->Get();
                if (instance) instance->sceneObject()->SetActive(false);
                taken.push_back(std::move(instance));
                if (spread && (i + 1) % perFrame == 0 && i + 1 < count) {
                    co_await engine::Yield();
                    if (!*alive) co_return;  // the pool itself is gone
                    if (!source || source->IsCancellationRequested() || cancellationToken != source) {
                        dropSource();
                        co_return;
                    }
                }
            }
        } catch (...) {
            dropSource();
            throw;
        }
        for (const auto& instance : taken) Release(instance.Get());
        _isWarmed = true;
        dropSource();
    }

    std::unique_ptr<engine::ObjectPool<engine::Ref<T>>> _pool;
    std::shared_ptr<PoolConfig<T>> _config;
    std::shared_ptr<const Combined> _poolActionConfig;
    bool _isWarmed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace lexiburst
