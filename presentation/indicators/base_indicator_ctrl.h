#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "foundation/pools/poolable.h"
#include "presentation/indicators/base_indicator_spawn_dto.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace lexiburst {

// Base of the short-lived pooled pieces that carry a result from the board
// to the HUD. The scene's indicator queue takes one from the pool of its
// class and hands it its record; the indicator releases itself when done.
class BaseIndicatorCtrl : public engine::Behaviour, public IPoolable<BaseIndicatorCtrl> {
public:
    using IndicatorPool = SceneObjectPool<BaseIndicatorCtrl>;

    engine::Ref<engine::RectTransform> rectTransform;
    // Shown whenever the indicator leaves or returns to its pool.
    engine::Ref<engine::SceneObject> visualParent;
    // Seconds between the release and the return to the pool.
    float releaseDelay = 0.0f;
    // Hides the visual at once when the return waits.
    bool hideVisualForDelayedRelease = false;

    // Shows the record. A record of a kind the indicator does not show is
    // ignored.
    virtual void Spawn(const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData) = 0;

    // Back to the pool, at once or after releaseDelay. Without a pool the
    // object is switched off instead.
    void Release() override;

    std::weak_ptr<IndicatorPool> Pool() const override { return _pool; }
    void SetPool(std::weak_ptr<IndicatorPool> pool) override { _pool = std::move(pool); }
    void Initialize(std::weak_ptr<IndicatorPool> pool) override { _pool = std::move(pool); }
    void OnGet() override { ShowVisual(); }
    void OnRelease() override { ShowVisual(); }
    void OnInstanceDestroy() override {}

private:
    void ShowVisual();
    void ReturnToPool();
    engine::Routine ReturnAfterDelay();

    std::weak_ptr<IndicatorPool> _pool;
};

}  // namespace lexiburst
