/*
 * Collects creatives in containers of a fixed size and lets a load wait until its own container is
 * filled. GetPiggyCreativeContainer appends a container and awaits its full signal, while
 * EnqueueCreative fills the containers from the front, so the oldest waiting load is served first.
 * Once a full container has lost its last creative it raises Released, and the piggy bank drops it
 * from the list.
 */
#include "sdk/liveops/creatives/creative_containers.h"

#include <algorithm>

namespace bfn::liveops {

void LimitCreativeContainer::EnqueueCreative(std::shared_ptr<Creative> creative) {
    // Counts arrivals, not creatives held: an absent entry adds one and a release takes none away.
    // With a limit of 2, a creative followed by a null fills the container.
    ++actualCreativesAmount;
    CreativeContainer::EnqueueCreative(std::move(creative));
    // Signalled after the entry is stored, because the waiting load reads the entries as soon as
    // it resumes.
    if (actualCreativesAmount == creativesLimit) containerFull.TrySetResult(true);
}

void LimitCreativeContainer::ReleaseCreative(const std::shared_ptr<Creative>& creative) {
    if (!creative) return;
    // Looked up before the release, which takes the creative out. Releasing a creative this
    // container does not hold therefore raises nothing, even if the container is already empty.
    const bool held = std::find(Creatives().begin(), Creatives().end(), creative) != Creatives().end();
    CreativeContainer::ReleaseCreative(creative);
    if (!held || !Full()) return;
    if (std::all_of(Creatives().begin(), Creatives().end(), [](const auto& entry) { return !entry; })) Released.Raise(*this, *this);
}

// The list is rebuilt in a shared buffer on each call, so a reference from an earlier call changes
// with the next one. Copy it to keep a snapshot.
const std::vector<std::shared_ptr<Creative>>& PiggyBankCreativeContainer::Creatives() const {
    joined.clear();
    for (const auto& container : creativeContainers)
        joined.insert(joined.end(), container->Creatives().begin(), container->Creatives().end());
    return joined;
}

void PiggyBankCreativeContainer::EnqueueCreative(std::shared_ptr<Creative> creative) {
    for (const auto& container : creativeContainers)
        if (!container->Full()) {
            // Held here: a full container's own signal may remove it.
            const std::shared_ptr<LimitCreativeContainer> target = container;
            target->EnqueueCreative(std::move(creative));
            return;
        }
}

void PiggyBankCreativeContainer::ReleaseCreative(const std::shared_ptr<Creative>& creative) {
    // A copy: a container that releases itself leaves the list meanwhile.
    const auto containers = creativeContainers;
    for (const auto& container : containers) container->ReleaseCreative(creative);
}

bool PiggyBankCreativeContainer::IsFileUsed(const ILiveOpsFile& liveOpsFile) const {
    return std::any_of(creativeContainers.begin(), creativeContainers.end(),
                       [&](const auto& container) { return container->IsFileUsed(liveOpsFile); });
}

void PiggyBankCreativeContainer::Remove(const LimitCreativeContainer& container) {
    // The subscription is stored under the container's address and goes along with it, so no entry
    // is left with a pointer to a container that was dropped.
    std::erase_if(releasedSubscriptions, [&](const auto& entry) { return entry.first == &container; });
    std::erase_if(creativeContainers, [&](const auto& entry) { return entry.get() == &container; });
}

engine::Task<std::shared_ptr<CreativeContainer>> PiggyBankCreativeContainer::GetPiggyCreativeContainer() {
    auto container = std::make_shared<LimitCreativeContainer>(PiggyCreativesAmount);
    releasedSubscriptions.emplace_back(container.get(), container->Released.Add([this](LimitCreativeContainer& released, LimitCreativeContainer&) {
        Remove(released);
    }));
    // Listed before the wait begins, since EnqueueCreative can fill only containers that are in
    // the list.
    creativeContainers.push_back(container);
    co_await container->ContainerFullTaskCompletionSource().GetTask();
    const auto& entries = container->Creatives();
    // With both entries absent there is no creative whose release could raise Released, so the
    // container is removed here by hand. If just one is absent, it stays listed until the other is
    // released.
    if (entries.size() >= 2 && !entries[0] && !entries[1]) {
        Remove(*container);
        co_return std::make_shared<CreativeContainer>();
    }
    co_return container;
}

}  // namespace bfn::liveops
