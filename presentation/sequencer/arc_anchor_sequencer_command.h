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
class ArcAnchorSequencerCommand : public ISequencerCommand {
public:
    explicit ArcAnchorSequencerCommand(engine::SceneObject* target) : _target(target) {}

    // Finds the target's rectangle and remembers where it stands.
    void Init() override;
    void SequenceTriggered() override {}
    // Without authored values there is nothing to animate: done at once.
    void Execute(std::function<void()> onCommandComplete) override {
        if (onCommandComplete) onCommandComplete();
    }
    virtual void Execute(engine::Vector2 from, engine::Vector2 to, std::function<void()> onComplete);
    // Stops a move under way.
    void Disable() override {}
    // Puts the rectangle back where Init found it.
    void Restore() override;

protected:
    engine::Ref<engine::SceneObject> _target;
    engine::Ref<engine::RectTransform> _rect;
    engine::Vector2 _initialPosition;
};

class ArcAnchorSequencerCommandSo : public BaseSequencerCommandSo {
public:
    std::shared_ptr<ISequencerCommand> CreateInstance(engine::SceneObject* target) const override {
        return std::make_shared<ArcAnchorSequencerCommand>(target);
    }
};

}  // namespace lexiburst
