#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/text/date_time.h"
#include "foundation/start_up/initialisation_step_ctrl.h"

namespace lexiburst {

class RemoteConfigDataManager;

// Holds the start-up until the SDK host is up and the remote configuration
// is in, at most maxTimeToWait seconds (UTC) from the step's start; the
// loading element's progress is the elapsed share of that budget. Waiting
// for the host builder to exist at all has no limit, but spends the budget.
class HostInitialisationStepCtrl : public InitialisationStepCtrl {
public:
    float maxTimeToWait = 7.5f;
    // None: the one of the loaded scenes, found when the step runs; with
    // none there, nothing to wait for.
    engine::Ref<RemoteConfigDataManager> remoteConfigInitialisationCtrl;

    void Initialise() override;

    double ElapsedSeconds() const { return _elapsed; }

private:
    engine::Routine WaitForHost();
    // Updates the elapsed time and the loading element; true while the
    // budget lasts.
    bool Tick();
    bool RemoteConfigInitialized();

    engine::DateTime _start;
    double _elapsed = 0.0;
};

}  // namespace lexiburst
