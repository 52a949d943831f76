#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

// What the player holds of each item ("coins" for coins). Kept for the run
// only until the economy keeps a save of its own. Main thread only.
struct EconomyProgressionState {
    // The amount held; 0 for an item never held.
    static int GetItemAmount(const std::string& itemId) {
        const auto it = _amounts.find(itemId);
        return it == _amounts.end() ? 0 : it->second;
    }
    // Adds to the amount held (a negative change takes away), never below 0.
    static void ModifyItemAmount(const std::string& itemId, int change);

    // Raised with the item and its new amount after every change.
    static inline engine::Event<const std::string&, int> AmountModified;

private:
    static inline std::map<std::string, int> _amounts;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        _amounts.clear();
        AmountModified.Clear();
    });
};

}  // namespace lexiburst
