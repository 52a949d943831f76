#pragma once

#include <functional>
#include <memory>

#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "presentation/sequencer/sequencer_command.h"

namespace lexiburst {

// Moves a UI object's anchored position from one point to another. This
// form places it at the end at once; the authored arc overrides Execute.
class ArcAnchorSequencerCommand : public SequencerCommand {
public:
    explicit ArcAnchorSequencerCommand(engine::SceneObject* target) : _target(target) {}

    // Finds the target's rectangle and remembers where it stands.
    virtual void Init();
    virtual void Execute(engine::Vector2 from, engine::Vector2 to, std::function<void()> onComplete);
    // Stops a move under way.
    virtual void Disable() {}
    // Puts the rectangle back where Init found it.
    virtual void Restore();

protected:
    engine::Ref<engine::SceneObject> _target;
    engine::Ref<engine::RectTransform> _rect;
    engine::Vector2 _initialPosition;
};

class ArcAnchorSequencerCommandSo : public SequencerCommandSo {
public:
    std::shared_ptr<SequencerCommand> CreateInstance(engine::SceneObject* target) const override {
        return std::make_shared<ArcAnchorSequencerCommand>(target);
    }
};

}  // namespace lexiburst
