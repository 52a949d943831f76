#include "presentation/sequencer/sequencer_ctrl.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

void SequencerCtrl::Init() {
    _initialized = true;
    for (auto it = sequenceSteps.rbegin(); it != sequenceSteps.rend(); ++it) {
        const std::shared_ptr<SequencerStepCtrl>& step = *it;
        if (!step || step->disableThisStep || !step->command) continue;
        try {
            step->Init(*this);
        } catch (const std::exception& error) {
            // One badly authored step must not take the others' commands away.
            engine::Log::Error("Sequencer \"" + sceneObject()->name() + "\" step " +
                               std::to_string(sequenceSteps.rend() - it - 1) + " skipped: " + error.what());
        }
    }
}

engine::RoutineHandle SequencerCtrl::Play(std::function<void()> onComplete) {
    if (!IsAlive() || !sceneObject() || !sceneObject()->activeInHierarchy()) return {};
    // Only the outer run stops: a step it started runs on to its end.
    if (_sequence.IsRunning()) StopRoutine(_sequence);
    _sequence = StartRoutine(Run(std::move(onComplete)));
    return _sequence;
}

engine::Routine SequencerCtrl::Run(std::function<void()> onComplete) {
    onSequenceStart.Raise();
    for (const auto& step : std::vector(sequenceSteps))
        if (step) step->SequenceTriggered();
    co_await engine::NextFrame{};

    // The list is read afresh at each step, so steps added meanwhile still play.
    for (std::size_t index = 0; index < sequenceSteps.size(); ++index) {
        const std::shared_ptr<SequencerStepCtrl> step = sequenceSteps[index];
        if (!step) continue;
        const engine::RoutineHandle running = StartRoutine(step->Execute());
        // A step that ended at once (joined, no delay) must not cost a frame.
        if (running.IsRunning()) co_await running;
    }

    onSequenceComplete.Raise();
    if (onComplete) onComplete();
}

void SequencerCtrl::Stop() {
    StopAllRoutines();
    DisableSteps();
}

void SequencerCtrl::Restore() {
    for (const auto& step : std::vector(sequenceSteps))
        if (step) step->Restore();
}

void SequencerCtrl::DisableSteps() {
    for (const auto& step : std::vector(sequenceSteps))
        if (step) step->Disable();
}

void SequencerCtrl::OnEnable() {
    if (playOnEnable) Play();
}

void SequencerCtrl::Start() {
    if (playOnStart) Play();
}

void SequencerCtrl::OnDisable() { DisableSteps(); }

}  // namespace lexiburst
