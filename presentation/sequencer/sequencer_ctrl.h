#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace lexiburst {

// Plays an authored sequence of presentation steps as a timed routine on its
// own object. Callers wait for the returned handle to learn when it ended.
class SequencerCtrl : public engine::Behaviour {
public:
    // Stops a running sequence, then starts the sequence again; onComplete
    // (optional) runs at its end. A sequencer whose object is not active
    // starts nothing and returns an empty handle.
    engine::RoutineHandle Play(std::function<void()> onComplete = {});

    bool IsPlaying() const { return _running.IsRunning(); }

protected:
    // The authored steps. Without any, the sequence ends at once.
    virtual engine::Routine PlaySequence();

private:
    engine::Routine Run(std::function<void()> onComplete);

    engine::RoutineHandle _running;
};

}  // namespace lexiburst
