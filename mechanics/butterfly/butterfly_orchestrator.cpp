/*
 * Queues, per guid, the grid item that last reported a butterfly, and asks those items to refresh
 * their display once the board's data is applied. Applying new data first empties the queue, so
 * reports count when they arrive after that event. The bodies in play sit in a second map, filled
 * from the pool on demand.
 */
#include "mechanics/butterfly/butterfly_orchestrator.h"

#include <utility>
#include <vector>

#include "board/events/game_events.h"
#include "mechanics/grid_items/kinds/butterfly_grid_item_ctrl.h"

namespace lexiburst {

void ButterflyOrchestrator::OnEnable() {
    _processedInitialBoardRefreshes = false;
    subscriptions() += GameEvents::ApplyingBoardData.Add([this] { _latestRefreshes.clear(); });
    subscriptions() += GameEvents::BoardDataApplied.Add([this] { HandleQueuedRequests(); });
    StartRoutine(QueueRefreshesUntilReadyToProcess());
}

void ButterflyOrchestrator::AddButterflyRefresh(const std::string& guid, ButterflyGridItemCtrl* gridCtrl) {
    // Overwrites: when A and then B report the same guid, only B is refreshed.
    _latestRefreshes[guid] = gridCtrl;
}

ButterflyCtrl* ButterflyOrchestrator::GetExistingButterflyOnly(const std::string& guid) const {
    const auto found = _activeButterflies.find(guid);
    return found == _activeButterflies.end() ? nullptr : found->second.Get();
}

ButterflyCtrl* ButterflyOrchestrator::GetButterfly(const std::string& guid) {
    if (ButterflyCtrl* active = GetExistingButterflyOnly(guid)) return active;
    ButterflyCtrl* body = GetButterflyFromPool();
    if (!body) return nullptr;
    body->InitializeButterfly(guid);
    AddActiveButterfly(guid, body);
    return body;
}

void ButterflyOrchestrator::RemoveActiveButterfly(const std::string& guid) { _activeButterflies.erase(guid); }

void ButterflyOrchestrator::AddActiveButterfly(const std::string& guid, ButterflyCtrl* body) {
    auto& slot = _activeButterflies[guid];
    // A slot that already refers to a body keeps it; an empty one, as operator[] makes for a new
    // guid, takes the new body.
    if (!slot) slot = body;
}

ButterflyCtrl* ButterflyOrchestrator::GetButterflyFromPool() {
    ButterflyPoolCtrl* pool = butterflyPoolCtrl.Get();
    return pool ? pool->Get() : nullptr;
}

void ButterflyOrchestrator::HandleQueuedRequests() {
    if (_latestRefreshes.empty()) return;
    // Loops over a copy, because a refresh may report back and change the map. The queue is not
    // emptied here, so a second call refreshes the same items.
    const auto refreshes = _latestRefreshes;
    for (const auto& [guid, gridCtrl] : refreshes) {
        if (ButterflyGridItemCtrl* grid = gridCtrl.Get()) grid->RefreshButterflyDisplay(guid);
    }
}

void ButterflyOrchestrator::LaunchAllButterflies() {
    // A snapshot, since a state change may remove a body from the map during the loop.
    std::vector<engine::Ref<ButterflyCtrl>> bodies;
    for (const auto& [guid, body] : _activeButterflies) bodies.push_back(body);
    for (const auto& body : bodies)
        if (ButterflyCtrl* live = body.Get()) live->ChangeToLaunch();
}

void ButterflyOrchestrator::FlyAllButterfliesToTargets() {
    std::vector<engine::Ref<ButterflyCtrl>> bodies;
    for (const auto& [guid, body] : _activeButterflies) bodies.push_back(body);
    for (const auto& body : bodies)
        if (ButterflyCtrl* live = body.Get()) live->ChangeToMove();
}

engine::Routine ButterflyOrchestrator::QueueRefreshesUntilReadyToProcess() {
    if (!_processedInitialBoardRefreshes) {
        _processedInitialBoardRefreshes = true;
    } else {
        // Only a further run drops earlier reports; the first one after enabling keeps them.
        _latestRefreshes.clear();
    }
    co_await engine::WaitForEndOfFrame{};
    HandleQueuedRequests();
}

}  // namespace lexiburst
