/*
 * Keeps a use-counted registry of the board elements that are still busy, so that other code can
 * hold back input, letters or the end check. A registration changes the map under the mutex,
 * refreshes the atomic letter-blocking view while still holding it, and raises the events
 * afterwards. The queries here take the same mutex and read the map, while the atomic view can be
 * polled without it.
 */
#include "round/dynamic_game_elements/dynamic_game_element_state.h"

#include <algorithm>

#include "board/events/game_events.h"

namespace lexiburst {

bool DynamicGameElementState::DynamicGameElementsUpdating() {
    std::lock_guard lock(_mutex);
    return !_registeredUpdatingDynamicGameElements.empty();
}

bool DynamicGameElementState::DynamicElementsUpdatingWithCondition(const Condition& condition) {
    // Calling an empty std::function would throw, so it counts as no match.
    if (!condition) return false;
    std::lock_guard lock(_mutex);
    for (const auto& [key, instance] : _registeredUpdatingDynamicGameElements) {
        if (instance.gameElement && condition(*instance.gameElement)) return true;
    }
    return false;
}

namespace {

bool Listed(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

int DynamicGameElementState::SpecificDynamicElementsUpdatingAmount(const std::vector<std::string>* keys) {
    std::lock_guard lock(_mutex);
    if (!keys) return static_cast<int>(_registeredUpdatingDynamicGameElements.size());
    int count = 0;
    // Walks the registry, not the list, so a key listed twice still counts once and uses play no
    // part. With Powerups (3 uses) and TilesMoving registered, the list {Powerups} gives 1; an
    // empty list gives 0, where a null one gives 2.
    for (const auto& [key, instance] : _registeredUpdatingDynamicGameElements) count += Listed(*keys, key) ? 1 : 0;
    return count;
}

int DynamicGameElementState::DynamicElementsUpdatingAmountWithExclusion(const std::vector<std::string>* keys) {
    std::lock_guard lock(_mutex);
    if (!keys) return static_cast<int>(_registeredUpdatingDynamicGameElements.size());
    int count = 0;
    for (const auto& [key, instance] : _registeredUpdatingDynamicGameElements) count += Listed(*keys, key) ? 0 : 1;
    return count;
}

int DynamicGameElementState::Uses(const std::string& key) {
    std::lock_guard lock(_mutex);
    auto it = _registeredUpdatingDynamicGameElements.find(key);
    return it == _registeredUpdatingDynamicGameElements.end() ? 0 : it->second.uses;
}

void DynamicGameElementState::Reset() {
    ClearRegistry();
    GameEvents::OnDynamicGameElementRemoved.Raise();
    GameEvents::OnDynamicGameElementsModified.Raise();
}

void DynamicGameElementState::ClearRegistry() {
    std::lock_guard lock(_mutex);
    // Read before the clear, since afterwards nothing tells whether a blocker was dropped and the
    // update counter must move.
    const bool hadLetterBlocking = _letterBlockingCount.load() > 0;
    _registeredUpdatingDynamicGameElements.clear();
    PublishLetterBlockingView(hadLetterBlocking);
}

void DynamicGameElementState::PublishLetterBlockingView(bool letterBlockingChanged) {
    int count = 0;
    for (const auto& [key, instance] : _registeredUpdatingDynamicGameElements) {
        if (instance.gameElement && instance.gameElement->PreventLetterGeneration) ++count;
    }
    // Stored before the counter moves, so a poller that sees the new counter and then reads the
    // count gets this count or a later one.
    _letterBlockingCount.store(count, std::memory_order_release);
    if (letterBlockingChanged) _letterBlockingUpdates.fetch_add(1, std::memory_order_acq_rel);
}

void RegisterDynamicGameElementCmd::Execute(const DynamicGameElementPtr& element, bool enabled) {
    if (!element) return;
    bool added = false;
    bool removed = false;
    {
        std::lock_guard lock(DynamicGameElementState::_mutex);
        auto& registry = DynamicGameElementState::_registeredUpdatingDynamicGameElements;
        auto it = registry.find(element->Key);
        if (enabled) {
            if (it != registry.end()) {
                ++it->second.uses;
            } else {
                registry.emplace(element->Key, DynamicGameElementInstanceDataModel{element, 1});
                added = true;
            }
        } else if (it != registry.end()) {
            // Two registrations and two releases take the uses through 1, 2, 1, 0: the first
            // release leaves the element in the map and raises nothing, the second erases it.
            if (--it->second.uses <= 0) {
                registry.erase(it);
                removed = true;
            }
        } else {
            return;
        }
        // Also runs when only the uses changed, so the counter can move while the blocking count
        // stays the same.
        DynamicGameElementState::PublishLetterBlockingView(element->PreventLetterGeneration);
    }
    // The lock's scope has closed by now: std::mutex is not recursive, so a handler querying the
    // registry under it would block its own thread.
    if (added) GameEvents::OnDynamicGameElementAdded.Raise();
    if (removed) GameEvents::OnDynamicGameElementRemoved.Raise();
    if (added || removed) GameEvents::OnDynamicGameElementsModified.Raise();
}

void RegisterDynamicGameElementCmd::DeregisterAllUses(const DynamicGameElementPtr& element) {
    if (!element) return;
    bool removed = false;
    {
        std::lock_guard lock(DynamicGameElementState::_mutex);
        removed = DynamicGameElementState::_registeredUpdatingDynamicGameElements.erase(element->Key) > 0;
        if (removed) DynamicGameElementState::PublishLetterBlockingView(element->PreventLetterGeneration);
    }
    if (!removed) return;
    GameEvents::OnDynamicGameElementRemoved.Raise();
    GameEvents::OnDynamicGameElementsModified.Raise();
}

}  // namespace lexiburst
