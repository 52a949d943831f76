#pragma once

#include <string>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Dropdown;
}

namespace bfn {

// The debug screen's choice of placement for one ad kind, remembered across
// runs in a stored setting. Needs a dropdown on its object (it adds one when
// there is none) and takes it when it wakes.
class DebugScreenAdPlacementsDropdown : public engine::Behaviour {
public:
    static constexpr const char* InterstitialPrefsKey = "BFN_DebugScreen_InterstitialPlacement";
    static constexpr const char* RewardedVideoPrefsKey = "BFN_DebugScreen_RewardedVideoPlacement";

    engine::Ref<engine::Dropdown> dropdown;

    // The selected option's text; empty without a dropdown or options.
    std::string SelectedPlacement() const;

    // Offers the ids, the always-show one first, and selects the one stored
    // under the key (the first when none is stored or it is not offered).
    // Every later change of choice is stored under the key and written at
    // once. A second call replaces what the first set up.
    void Init(std::vector<std::string> placementIds, const std::string& preselectedPlacementPrefsKey);

    void Awake() override;

private:
    engine::Subscription changed;
};

}  // namespace bfn
