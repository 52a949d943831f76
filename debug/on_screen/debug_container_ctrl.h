#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

// Debug objects of a scene (buttons, read-outs) that exist only in debug
// mode: hidden from creation, shown at start when the device is in debug
// mode, and checked again whenever the scene asks. Empty entries are skipped.
class DebugContainerCtrl : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> debugObjs;

    // Shows the objects exactly when debug mode is on.
    void CheckDebugMode();
    // A debug button's handler: asks for the scene's debug sheet. A failure
    // of whoever shows it is logged and goes no further.
    void OnBtnDebugClicked();

protected:
    void Awake() override;
    void Start() override { CheckDebugMode(); }

private:
    void SetObjectsActive(bool active);
};

}  // namespace lexiburst
