#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/reset_registry.h"
#include "round/dynamic_game_elements/dynamic_game_element_data_model.h"

namespace lexiburst {

// One registered element and how many holders currently use it.
struct DynamicGameElementInstanceDataModel {
    DynamicGameElementPtr gameElement;
    int uses = 0;
};

// The elements registered as updating, by key. Changed on the main thread
// only (through RegisterDynamicGameElementCmd); the queries may be called
// from any thread, since the letter search asks from its own.
struct DynamicGameElementState {
    using Condition = std::function<bool(const DynamicGameElementDataModel&)>;

    // True when any element is registered.
    static bool DynamicGameElementsUpdating();
    // True when some registered element satisfies the condition. The
    // condition runs under the registry's lock: it must only test the record.
    static bool DynamicElementsUpdatingWithCondition(const Condition& condition);
    // How many registered keys are in the list; every registered key when
    // the list is null.
    static int SpecificDynamicElementsUpdatingAmount(const std::vector<std::string>* keys);
    static bool SpecificDynamicElementsUpdating(const std::vector<std::string>* keys) {
        return SpecificDynamicElementsUpdatingAmount(keys) > 0;
    }
    // How many registered keys are not in the list; every registered key
    // when the list is null.
    static int DynamicElementsUpdatingAmountWithExclusion(const std::vector<std::string>* keys);
    static bool DynamicElementsUpdatingWithExclusion(const std::vector<std::string>* keys) {
        return DynamicElementsUpdatingAmountWithExclusion(keys) > 0;
    }
    // Uses of the key; 0 when it is not registered.
    static int Uses(const std::string& key);

    // A lock-free view for the letter search's thread, which polls it while
    // the board settles. How many registered elements prevent letter
    // generation, and a counter that moves on every change of their uses, so
    // a poll also sees an element that came and went between two looks.
    static int LetterBlockingElementsUpdating() { return _letterBlockingCount.load(std::memory_order_acquire); }
    static std::uint64_t LetterBlockingUpdates() { return _letterBlockingUpdates.load(std::memory_order_acquire); }

    // Empties the registry, then raises OnDynamicGameElementRemoved and
    // OnDynamicGameElementsModified. Main thread only.
    static void Reset();

private:
    friend struct RegisterDynamicGameElementCmd;
    static void ClearRegistry();
    // Under _mutex, after the registry changed.
    static void PublishLetterBlockingView(bool letterBlockingChanged);

    static inline std::mutex _mutex;
    static inline std::map<std::string, DynamicGameElementInstanceDataModel> _registeredUpdatingDynamicGameElements;
    static inline std::atomic<int> _letterBlockingCount{0};
    static inline std::atomic<std::uint64_t> _letterBlockingUpdates{0};
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { ClearRegistry(); });
};

// Registers and removes uses of dynamic game elements. Main thread only; the
// gameplay events are raised after the registry has changed, outside its lock.
struct RegisterDynamicGameElementCmd {
    // Nothing for a null element. True adds one use (the first raises
    // OnDynamicGameElementAdded, then OnDynamicGameElementsModified); false
    // removes one (the last raises OnDynamicGameElementRemoved, then
    // OnDynamicGameElementsModified). Removing an unregistered key does
    // nothing.
    static void Execute(const DynamicGameElementPtr& element, bool enabled);
    // Removes the element whatever its count, with the removal events.
    static void DeregisterAllUses(const DynamicGameElementPtr& element);
};

}  // namespace lexiburst
