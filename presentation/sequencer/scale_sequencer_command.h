#pragma once

#include <functional>
#include <memory>

#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "presentation/sequencer/sequencer_command.h"

namespace lexiburst {

// Scales a scene object from one scale to another. This form sets the end
// scale at once; the authored tween overrides Execute.
class ScaleSequencerCommand : public SequencerCommand {
public:
    explicit ScaleSequencerCommand(engine::SceneObject* target) : _target(target) {}

    // Remembers the target's scale.
    virtual void Init();
    virtual void Execute(engine::Vector3 from, engine::Vector3 to, std::function<void()> onComplete);
    // Puts the scale back to what Init found.
    virtual void Restore();

protected:
    engine::Ref<engine::SceneObject> _target;
    engine::Vector3 _initialScale = engine::Vector3::one();
};

class ScaleSequencerCommandSo : public SequencerCommandSo {
public:
    std::shared_ptr<SequencerCommand> CreateInstance(engine::SceneObject* target) const override {
        return std::make_shared<ScaleSequencerCommand>(target);
    }
};

}  // namespace lexiburst
