#include "presentation/sequencer/arc_anchor_sequencer_command.h"

#include "engine/scene/scene_object.h"

namespace lexiburst {

void ArcAnchorSequencerCommand::Init() {
    engine::SceneObject* target = _target.Get();
    _rect = target ? target->GetComponent<engine::RectTransform>() : nullptr;
    if (_rect) _initialPosition = _rect->anchoredPosition();
}

void ArcAnchorSequencerCommand::Execute(engine::Vector2 /*from*/, engine::Vector2 to, std::function<void()> onComplete) {
    if (_rect) _rect->SetAnchoredPosition(to);
    if (onComplete) onComplete();
}

void ArcAnchorSequencerCommand::Restore() {
    if (_rect) _rect->SetAnchoredPosition(_initialPosition);
}

}  // namespace lexiburst
