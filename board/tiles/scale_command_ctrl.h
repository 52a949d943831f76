#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "presentation/sequencer/scale_sequencer_command.h"

namespace lexiburst {

// Runs one authored scale of an object (the mission fly-to-HUD
// presentation).
class ScaleCommandCtrl : public engine::Behaviour {
public:
    // What scales; the object itself when unset.
    engine::Ref<engine::SceneObject> scaleTarget;
    // The command asset; without one a scale completes at once.
    std::shared_ptr<const BaseSequencerCommandSo> scaleData;
    engine::Event<> onScaleStarted;
    engine::Event<> onScaleCompleted;

    // From the target's current local scale.
    void Execute(engine::Vector3 to, std::function<void()> onComplete);
    void Execute(engine::Vector3 from, engine::Vector3 to, std::function<void()> onComplete);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::SceneObject* Target() const;

    std::shared_ptr<ScaleSequencerCommand> _scaleCommand;
};

}  // namespace lexiburst
