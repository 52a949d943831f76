#pragma once

#include "engine/scene/routine.h"
#include "foundation/start_up/initialisation_step_ctrl.h"

namespace lexiburst {

// Lets the SDK's popup manager count this app start and show what it has
// for the splash screen, once the host is up.
class PopupsInitialisationStepCtrl : public InitialisationStepCtrl {
public:
    static constexpr const char* Location = "Splash_Screen";

    void Initialise() override;

private:
    engine::Routine ShowPopups();
};

}  // namespace lexiburst
