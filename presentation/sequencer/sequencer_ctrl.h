#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "presentation/sequencer/sequencer_step_ctrl.h"

namespace lexiburst {

// Plays an authored list of steps as a timed routine on its own object.
// Callers fire and forget, pass a callback, or wait for the returned handle.
//
// Initialisation runs on Awake; code that fills the steps after adding the
// component either builds it under an inactive object or calls Init itself.
class SequencerCtrl : public engine::Behaviour {
public:
    bool playOnStart = false;   // play the first time the sequence is enabled
    bool playOnEnable = false;  // play each time the sequence is enabled
    // Processed in order; empty entries are skipped.
    std::vector<std::shared_ptr<SequencerStepCtrl>> sequenceSteps;
    engine::Event<> onSequenceStart;
    engine::Event<> onSequenceComplete;

    // Restarts the sequence from its first step; onComplete (optional) runs
    // after onSequenceComplete. On an inactive object nothing starts, no
    // event is raised, the callback is never called and the handle is empty.
    engine::RoutineHandle Play(std::function<void()> onComplete = {});
    void Trigger() { Play(); }
    // Ends the run and every step routine, then disables the commands.
    void Stop();
    // Puts every target back and drops the runtime commands until Init.
    void Restore();
    // Makes the runtime commands (last step first, so the earliest step's
    // initial values win) and lets them set their initial state. A step whose
    // command does not fit its target is logged and left without a command.
    void Init();

    bool IsPlaying() const { return _sequence.IsRunning(); }
    // Whether Init has run (on Awake or by hand).
    bool HasInitialized() const { return _initialized; }

    void Awake() override { Init(); }
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine Run(std::function<void()> onComplete);
    void DisableSteps();

    engine::RoutineHandle _sequence;
    bool _initialized = false;
};

}  // namespace lexiburst
