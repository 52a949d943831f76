#pragma once

#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "presentation/sequencer/sequencer_ctrl.h"

namespace lexiburst {

// The panel's first-time explanation: shown by its show sequence, closed by a
// press that plays the hide sequence and then tells the flow it is closed.
class LeaderboardPanelFtueInfoCtrl : public engine::Behaviour {
public:
    engine::Ref<SequencerCtrl> showSequencer;
    engine::Ref<SequencerCtrl> hideSequencer;
    engine::Ref<engine::Button> closeButton;

    void Show();
    void Close();

    void OnEnable() override;
    void OnDisable() override { _pressed.Reset(); }

private:
    engine::Subscription _pressed;
    bool _closing = false;
};

}  // namespace lexiburst
