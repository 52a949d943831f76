#pragma once

#include <functional>
#include <memory>

#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "presentation/sequencer/sequencer_command.h"

namespace lexiburst {

// Scales a scene object from one scale to another. This form sets the end
// scale at once; the authored tween overrides Execute.
class ScaleSequencerCommand : public ISequencerCommand {
public:
    explicit ScaleSequencerCommand(engine::SceneObject* target) : _target(target) {}

    // Remembers the target's scale.
    void Init() override;
    void SequenceTriggered() override {}
    // Without authored values there is nothing to animate: done at once.
    void Execute(std::function<void()> onCommandComplete) override {
        if (onCommandComplete) onCommandComplete();
    }
    virtual void Execute(engine::Vector3 from, engine::Vector3 to, std::function<void()> onComplete);
    // Puts the scale back to what Init found.
    void Restore() override;
    void Disable() override {}

protected:
    engine::Ref<engine::SceneObject> _target;
    engine::Vector3 _initialScale = engine::Vector3::one();
};

class ScaleSequencerCommandSo : public BaseSequencerCommandSo {
public:
    std::shared_ptr<ISequencerCommand> CreateInstance(engine::SceneObject* target) const override {
        return std::make_shared<ScaleSequencerCommand>(target);
    }
};

}  // namespace lexiburst
