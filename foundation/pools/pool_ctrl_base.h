#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/behaviour.h"
#include "foundation/pools/pool_config.h"
#include "foundation/pools/scene_object_pool.h"

namespace lexiburst {

// A behaviour that owns a scene-object pool set up from its poolConfig. The
// pool is made (configured and pre-warmed) when the behaviour starts, or on
// first use if that comes sooner; owners add their callbacks afterwards with
// Pool().AddActionConfig. TPool names a pool kind of its own, if any.
template <typename T, typename TPool = SceneObjectPool<T>>
class PoolCtrlBase : public engine::Behaviour {
    static_assert(std::is_base_of_v<SceneObjectPool<T>, TPool>);

public:
    std::shared_ptr<PoolConfig<T>> poolConfig = std::make_shared<PoolConfig<T>>();

    SceneObjectPool<T>& Pool() {
        EnsurePool();
        return *_pool;
    }
    T* Get() { return Pool().Get(); }
    void Release(T* instance) { Pool().Release(instance); }
    void Clear() { Pool().Clear(); }

protected:
    // A deriving behaviour that overrides these calls the base version.
    void Start() override { EnsurePool(); }
    void OnDestroy() override {
        if (_pool) _pool->Dispose();
    }

private:
    void EnsurePool() {
        if (_pool) return;
        auto pool = std::make_shared<TPool>();
        pool->Configure(poolConfig, nullptr);
        _pool = std::move(pool);
        _pool->PreWarm();
    }

    std::shared_ptr<SceneObjectPool<T>> _pool;
};

}  // namespace lexiburst
