#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "sdk/engagement/pavilion/ui/interfaces.h"

namespace bfn::pavilion {

// Which toggle a group switches off when one too many is on.
enum class CorrectionMode : std::int32_t {
    Oldest = 0,      // the first switched on
    MostRecent = 1,  // the last switched on before the one just switched on
};

// Keeps the number of switched-on toggles on its element and below within
// bounds: radio buttons (1 to 1), multi-select rows. It hears only switches
// made with events, and corrects from inside the toggles' ticks. Not ticked.
class ToggleGroup : public engine::Behaviour, public IInitialisable {
public:
    bool animateCorrection = false;  // a switch against the bounds still animates before it is undone
    CorrectionMode correctionMode = CorrectionMode::Oldest;

    int MinGroupSize() const { return minGroupSize; }
    void SetMinGroupSize(int value);  // at least 0, then corrects
    int MaxGroupSize() const { return maxGroupSize; }
    void SetMaxGroupSize(int value);  // at least 1, then corrects

    int InitializeOrder() const override { return 100; }
    // The toggles were found and it has corrected at least once per toggle.
    bool IsInitialized() const override;
    // Finds every toggle on the element and below, inactive ones included.
    void Initialize() override;

    // In the order they were switched on.
    const std::vector<IToggleable*>& activeToggles() const { return _activeToggles; }
    const std::vector<IToggleable*>& toggles() const { return _toggles; }
    int refreshCount() const { return _refreshCount; }

    // Corrects the group into its bounds. A correction switches toggles, which
    // reports back here; what that asks for runs as further passes, bounded,
    // so bounds that can never be met end with a warning instead of without
    // end.
    void Refresh();

protected:
    int minGroupSize = 0;
    int maxGroupSize = 1;

private:
    void OnToggled(IToggleable* toggle, bool state);
    void CorrectionPass();
    bool OutOfBounds() const;
    void Switch(IToggleable& toggle, bool state, bool instant, bool interrupt);
    // Drops toggles destroyed since they were found, so no pass reaches them.
    void ForgetGoneToggles();

    std::vector<IToggleable*> _activeToggles;
    std::vector<IToggleable*> _toggles;
    std::vector<engine::Ref<engine::Behaviour>> _toggleObjects;  // beside `_toggles`, to see which are gone
    bool _togglesFound = false;
    int _lastToggledIndex = 0;
    int _refreshCount = 0;
    bool _refreshing = false;
    bool _refreshAsked = false;
    engine::SubscriptionSet _listening;
};

}  // namespace bfn::pavilion
