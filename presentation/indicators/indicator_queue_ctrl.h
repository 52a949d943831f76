#pragma once

#include <list>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "foundation/pools/pool_config.h"
#include "foundation/pools/scene_object_pool.h"
#include "presentation/indicators/base_indicator_ctrl.h"

namespace lexiburst {

// The scene's one indicator queue. It keeps a pool per configured template,
// keyed by the class of the template's indicator, orders the records that
// arrive through IndicatorEvents by priority and spawns them a few at a
// time, so that a burst of results does not land in one frame.
//
// Set poolConfigs before the object first wakes (build it inactive): the
// pools are made on waking.
class IndicatorQueueCtrl : public engine::Behaviour {
public:
    using IndicatorPoolConfig = PoolConfig<BaseIndicatorCtrl>;
    using QueuedRecord = std::pair<std::shared_ptr<BaseIndicatorSpawnDto>, int>;

    std::vector<std::shared_ptr<IndicatorPoolConfig>> poolConfigs;
    // Seconds between two spawns; 0 or less spawns the whole queue at once.
    float spawnDelay = 0.01f;

    void EnqueueIndicator(const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData, int priority);
    void EnqueueIndicatorBatch(const std::vector<std::shared_ptr<BaseIndicatorSpawnDto>>& spawnData, int priority);
    // Queued records wait while paused.
    void PauseProcessing() { isPaused = true; }
    void ResumeProcessing() { isPaused = false; }
    bool IsPaused() const { return isPaused; }
    // Forgets what waits; what is on screen carries on.
    void ClearQueue() { spawnQueue.clear(); }
    // Destroys the free instances of every pool, then forgets what waits.
    void ClearAllPools();

    const std::list<QueuedRecord>& SpawnQueue() const { return spawnQueue; }
    // The pool for that indicator class, or nullptr.
    std::shared_ptr<BaseIndicatorCtrl::IndicatorPool> PoolFor(std::type_index indicatorType) const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void CreatePool(const std::shared_ptr<IndicatorPoolConfig>& config);
    void Insert(const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData, int priority);
    void Spawn(const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData);
    engine::Routine PreWarmAfterFirstFrame();
    engine::Routine ProcessQueue();

    std::map<std::type_index, std::shared_ptr<BaseIndicatorCtrl::IndicatorPool>> pools;
    std::list<QueuedRecord> spawnQueue;
    bool isPaused = false;
};

}  // namespace lexiburst
