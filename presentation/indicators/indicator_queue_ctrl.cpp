/*
 * Turns spawn requests into pooled indicators on screen, paced over time. Waking builds the pools
 * from the configs, enabling subscribes to IndicatorEvents and starts the processing routine, and
 * a frame after Start the pools are pre-warmed. A request passes through Insert, which drops kinds
 * without a pool and places the rest by priority; ProcessQueue then takes the front record and
 * Spawn matches it to its pool. The pools must exist before requests arrive, since an early one is
 * dropped, not kept.
 */
#include "presentation/indicators/indicator_queue_ctrl.h"

#include <optional>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "presentation/indicators/indicator_events.h"

namespace lexiburst {

namespace {

// The class of the indicator a template builds: it is built once, switched
// off, to be asked. None when the template builds no indicator.
std::optional<std::type_index> IndicatorClassOf(const engine::Prefab& prefab) {
    engine::SceneObject* probe = engine::SceneObject::Create(prefab.name);
    probe->SetActive(false);
    std::optional<std::type_index> type;
    try {
        if (prefab.build) prefab.build(*probe);
        // typeid on the dereferenced pointer gives the most derived class, the same key the
        // records carry in IndicatorType.
        if (const BaseIndicatorCtrl* indicator = probe->GetComponent<BaseIndicatorCtrl>()) type = typeid(*indicator);
    } catch (...) {
        // Destroys the probe before passing the exception on, so a failed build leaves no stray
        // object in the scene.
        engine::Destroy(probe);
        throw;
    }
    engine::Destroy(probe);
    return type;
}

}  // namespace

void IndicatorQueueCtrl::Awake() {
    for (const auto& config : poolConfigs) CreatePool(config);
}

void IndicatorQueueCtrl::CreatePool(const std::shared_ptr<IndicatorPoolConfig>& config) {
    if (!config || !config->template_) {
        engine::Log::Error("[IndicatorQueueCtrl] A pool config names no indicator template");
        return;
    }
    const auto type = IndicatorClassOf(*config->template_);
    if (!type) {
        engine::Log::Error("[IndicatorQueueCtrl] The template \"" + config->template_->name +
                           "\" builds no indicator");
        return;
    }
    auto pool = std::make_shared<BaseIndicatorCtrl::IndicatorPool>();
    pool->Configure(config, nullptr);
    pools[*type] = std::move(pool);
}

void IndicatorQueueCtrl::Start() { StartRoutine(PreWarmAfterFirstFrame()); }

engine::Routine IndicatorQueueCtrl::PreWarmAfterFirstFrame() {
    co_await engine::NextFrame{};
    for (const auto& [type, pool] : pools) pool->PreWarm();
}

void IndicatorQueueCtrl::OnEnable() {
    // The handlers hold a Ref rather than a bare this, so an event that comes after the queue is
    // destroyed does nothing.
    engine::Ref<IndicatorQueueCtrl> self(this);
    subscriptions() += IndicatorEvents::enqueueIndicator.Add(
        [self](const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData, int priority) {
            if (self) self->EnqueueIndicator(spawnData, priority);
        });
    subscriptions() += IndicatorEvents::enqueueIndicatorBatch.Add(
        [self](const std::vector<std::shared_ptr<BaseIndicatorSpawnDto>>& spawnData, int priority) {
            if (self) self->EnqueueIndicatorBatch(spawnData, priority);
        });
    subscriptions() += IndicatorEvents::clearAllIndicators.Add([self] {
        if (self) self->ClearQueue();
    });
    StartRoutine(ProcessQueue());
}

void IndicatorQueueCtrl::OnDestroy() {
    for (const auto& [type, pool] : pools) pool->Dispose();
}

void IndicatorQueueCtrl::EnqueueIndicator(const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData, int priority) {
    Insert(spawnData, priority);
}

void IndicatorQueueCtrl::EnqueueIndicatorBatch(const std::vector<std::shared_ptr<BaseIndicatorSpawnDto>>& spawnData,
                                               int priority) {
    for (const auto& record : spawnData) Insert(record, priority);
}

void IndicatorQueueCtrl::Insert(const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData, int priority) {
    // A kind this scene shows no pool for is not its business.
    if (!spawnData || !pools.contains(spawnData->IndicatorType)) return;
    // Negative priorities go to the back in arrival order, whatever their values: -5 followed by
    // -1 leaves in that order.
    if (priority < 0) {
        spawnQueue.emplace_back(spawnData, priority);
        return;
    }
    // Steps past equal priorities so that ties leave first come, first served: with 5, 3, 3, -1
    // waiting, a new 3 goes in just before the -1.
    auto it = spawnQueue.begin();
    while (it != spawnQueue.end() && it->second >= priority) ++it;
    spawnQueue.emplace(it, spawnData, priority);
}

void IndicatorQueueCtrl::ClearAllPools() {
    for (const auto& [type, pool] : pools) pool->Clear();
    ClearQueue();
}

std::shared_ptr<BaseIndicatorCtrl::IndicatorPool> IndicatorQueueCtrl::PoolFor(std::type_index indicatorType) const {
    const auto found = pools.find(indicatorType);
    return found == pools.end() ? nullptr : found->second;
}

void IndicatorQueueCtrl::Spawn(const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData) {
    const auto pool = PoolFor(spawnData->IndicatorType);
    if (!pool) return;
    // The record has already left the queue, so if the pool yields nothing it is dropped, not
    // retried.
    if (BaseIndicatorCtrl* indicator = pool->Get()) indicator->Spawn(spawnData);
}

engine::Routine IndicatorQueueCtrl::ProcessQueue() {
    while (true) {
        if (spawnQueue.empty() || isPaused) {
            // Yielding here keeps the loop from spinning forever within one frame when nothing can
            // be spawned.
            co_await engine::NextFrame{};
            continue;
        }
        // Copied, not referenced: pop_front destroys the list node that holds it.
        const auto record = spawnQueue.front().first;
        spawnQueue.pop_front();
        Spawn(record);
        if (spawnDelay > 0.0f) co_await engine::WaitForSeconds{spawnDelay};
    }
}

}  // namespace lexiburst
