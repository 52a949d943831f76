#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

// Shows debug objects (buttons, overlays) only while the device is in debug
// mode. It asks when the scene starts, when the SDK host comes up, and, when
// asked to, every few seconds; it acts only when the answer changes.
class DebugEnablerCtrl : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> debugObjects;
    bool checkPeriodically = true;
    float checkPeriodSeconds = 10.0f;  // real time
    // Raised after every change of the objects' state.
    engine::Event<> OnDebugActiveChanged;

    std::optional<bool> DebugEnabledPreviously() const { return debugEnabledPreviously; }

    virtual void CheckDebugMode();
    virtual bool DebugEnabled();
    virtual void SetDebugObjectsActive(bool active);

protected:
    void Start() override;
    void OnEnable() override;
    virtual engine::Routine CheckPeriodically();

    std::optional<bool> debugEnabledPreviously;
};

}  // namespace lexiburst
