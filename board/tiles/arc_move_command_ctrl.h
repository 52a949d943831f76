#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "presentation/sequencer/arc_anchor_sequencer_command.h"

namespace lexiburst {

// Runs one authored arc move of a UI object (the mission fly-to-HUD
// presentation).
class ArcMoveCommandCtrl : public engine::Behaviour {
public:
    // What moves; the object itself when unset.
    engine::Ref<engine::RectTransform> moveTarget;
    // The command asset; without one a move completes at once.
    std::shared_ptr<const BaseSequencerCommandSo> arcMoveData;
    engine::Event<> onMoveStarted;
    engine::Event<> onMoveCompleted;

    engine::RectTransform* MoveTarget() const { return moveTarget.Get(); }

    void Execute(engine::Vector2 from, engine::Vector2 to, std::function<void()> onComplete);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    std::shared_ptr<ArcAnchorSequencerCommand> _arcCommand;
};

}  // namespace lexiburst
