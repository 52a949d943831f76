#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "presentation/haptics/trigger_haptics_cmd.h"

namespace lexiburst {

// Plays a haptic on every click of a button, usually the one on its own
// object.
class TriggerHapticsOnBtnClickedCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;
    HapticType hapticType = HapticType::Selection;

    // The authoring default: the button on the same object.
    void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscription _click;
};

}  // namespace lexiburst
