#pragma once

#include "engine/core/subscription.h"
#include "foundation/start_up/initialisation_step_ctrl.h"

namespace lexiburst {

// Holds the start-up until the player agrees in the GDPR popup, which it
// shows every time it runs: the agreement is not stored.
class GdprPopupInitialisationStepCtrl : public InitialisationStepCtrl {
public:
    void Initialise() override;

protected:
    void OnDestroy() override { _confirmed.Reset(); }

private:
    engine::Subscription _confirmed;
};

}  // namespace lexiburst
