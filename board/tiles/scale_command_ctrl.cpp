/*
 * Plays a scale command, created on waking from the authored asset, and reports its progress
 * through two events and a callback.
 */
#include "board/tiles/scale_command_ctrl.h"

#include "engine/scene/scene_object.h"

namespace lexiburst {

engine::SceneObject* ScaleCommandCtrl::Target() const {
    engine::SceneObject* target = scaleTarget.Get();
    return target ? target : sceneObject();
}

void ScaleCommandCtrl::Awake() {
    if (!scaleData) return;
    // The cast leaves no command when the asset creates another kind, and Execute then completes
    // at once.
    _scaleCommand = std::dynamic_pointer_cast<ScaleSequencerCommand>(scaleData->CreateInstance(Target()));
    if (_scaleCommand) _scaleCommand->Init();
}

void ScaleCommandCtrl::Execute(engine::Vector3 to, std::function<void()> onComplete) {
    Execute(Target()->transform().localScale, to, std::move(onComplete));
}

void ScaleCommandCtrl::Execute(engine::Vector3 from, engine::Vector3 to, std::function<void()> onComplete) {
    if (!_scaleCommand) {
        // Neither event is raised on this path.
        if (onComplete) onComplete();
        return;
    }
    onScaleStarted.Raise();
    // The callback may destroy this object, so the completed event goes through a reference that
    // is checked after it.
    engine::Ref<ScaleCommandCtrl> self(this);
    _scaleCommand->Execute(from, to, [self, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (self) self->onScaleCompleted.Raise();
    });
}

void ScaleCommandCtrl::OnDisable() {
    if (!_scaleCommand) return;
    // A scale still under way would undo the restore on its next step.
    _scaleCommand->Disable();
    _scaleCommand->Restore();
}

}  // namespace lexiburst
