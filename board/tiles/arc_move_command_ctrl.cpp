/*
 * Builds a private command from the authored asset on waking, plays it on request between two
 * points, and stops and restores it when the object is disabled.
 */
#include "board/tiles/arc_move_command_ctrl.h"

#include "engine/scene/scene_object.h"

namespace lexiburst {

void ArcMoveCommandCtrl::Awake() {
    if (!moveTarget) moveTarget = sceneObject()->GetComponent<engine::RectTransform>();
    if (!arcMoveData) return;
    engine::SceneObject* target = moveTarget ? moveTarget->sceneObject() : sceneObject();
    // An asset that yields another kind of command leaves this null, and Execute then completes at
    // once without raising either event.
    _arcCommand = std::dynamic_pointer_cast<ArcAnchorSequencerCommand>(arcMoveData->CreateInstance(target));
    if (_arcCommand) _arcCommand->Init();
}

void ArcMoveCommandCtrl::Execute(engine::Vector2 from, engine::Vector2 to, std::function<void()> onComplete) {
    if (!_arcCommand) {
        if (onComplete) onComplete();
        return;
    }
    onMoveStarted.Raise();
    // The callback may outlive this object or destroy it, so the reference is tested after
    // onComplete and before the event is raised.
    engine::Ref<ArcMoveCommandCtrl> self(this);
    _arcCommand->Execute(from, to, [self, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (self) self->onMoveCompleted.Raise();
    });
}

void ArcMoveCommandCtrl::OnDisable() {
    if (!_arcCommand) return;
    _arcCommand->Disable();
    _arcCommand->Restore();
}

}  // namespace lexiburst
