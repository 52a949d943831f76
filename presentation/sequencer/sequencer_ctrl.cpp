#include "presentation/sequencer/sequencer_ctrl.h"

#include <utility>

#include "engine/scene/scene_object.h"

namespace lexiburst {

engine::RoutineHandle SequencerCtrl::Play(std::function<void()> onComplete) {
    if (!IsAlive() || !sceneObject() || !sceneObject()->activeInHierarchy()) return {};
    StopRoutine(_running);
    _running = StartRoutine(Run(std::move(onComplete)));
    return _running;
}

engine::Routine SequencerCtrl::PlaySequence() { co_return; }

engine::Routine SequencerCtrl::Run(std::function<void()> onComplete) {
    co_await PlaySequence();
    if (onComplete) onComplete();
}

}  // namespace lexiburst
