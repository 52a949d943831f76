#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "sdk/liveops/creatives/creative_module.h"

namespace bfn::liveops {

// A container that signals once it has received its number of entries
// (absent ones count), and tells when every creative it held is gone.
class LimitCreativeContainer final : public CreativeContainer {
public:
    explicit LimitCreativeContainer(std::int32_t creativesLimit) : creativesLimit(creativesLimit) {}

    void EnqueueCreative(std::shared_ptr<Creative> creative) override;
    // Released follows when the container is full and no creative is left
    // in it (absent entries hold nothing, so they do not keep it).
    void ReleaseCreative(const std::shared_ptr<Creative>& creative) override;

    bool Full() const { return creativesLimit == actualCreativesAmount; }
    engine::TaskCompletionSource<bool>& ContainerFullTaskCompletionSource() { return containerFull; }
    engine::Event<LimitCreativeContainer&, LimitCreativeContainer&> Released;

private:
    std::int32_t creativesLimit;
    std::int32_t actualCreativesAmount = 0;
    engine::TaskCompletionSource<bool> containerFull;
};

// The piggy bank's creatives, two per load: each load takes a container of
// its own before it asks the server, and the creatives fill the loads'
// containers in order.
class PiggyBankCreativeContainer final : public ICreativeContainer, public ILiveOpsFilesInUse {
public:
    static constexpr std::int32_t PiggyCreativesAmount = 2;

    // Those of all its containers, containers in order.
    const std::vector<std::shared_ptr<Creative>>& Creatives() const override;
    // Into the first container that is not full; dropped when all are.
    void EnqueueCreative(std::shared_ptr<Creative> creative) override;
    void ReleaseCreative(const std::shared_ptr<Creative>& creative) override;
    bool IsFileUsed(const ILiveOpsFile& liveOpsFile) const override;

    // Makes the next load's container at once; completes once two entries
    // came: the container, or an empty one when both were absent.
    engine::Task<std::shared_ptr<CreativeContainer>> GetPiggyCreativeContainer();

    const std::vector<std::shared_ptr<LimitCreativeContainer>>& CreativeContainers() const { return creativeContainers; }

private:
    void Remove(const LimitCreativeContainer& container);

    std::vector<std::shared_ptr<LimitCreativeContainer>> creativeContainers;
    std::vector<std::pair<LimitCreativeContainer*, engine::Subscription>> releasedSubscriptions;
    mutable std::vector<std::shared_ptr<Creative>> joined;
};

}  // namespace bfn::liveops
