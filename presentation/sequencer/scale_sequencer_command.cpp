#include "presentation/sequencer/scale_sequencer_command.h"

#include "engine/scene/scene_object.h"

namespace lexiburst {

void ScaleSequencerCommand::Init() {
    if (engine::SceneObject* target = _target.Get()) _initialScale = target->transform().localScale;
}

void ScaleSequencerCommand::Execute(engine::Vector3 /*from*/, engine::Vector3 to, std::function<void()> onComplete) {
    if (engine::SceneObject* target = _target.Get()) target->transform().localScale = to;
    if (onComplete) onComplete();
}

void ScaleSequencerCommand::Restore() {
    if (engine::SceneObject* target = _target.Get()) target->transform().localScale = _initialScale;
}

}  // namespace lexiburst
