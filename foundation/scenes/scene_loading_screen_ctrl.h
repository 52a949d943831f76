#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"

namespace lexiburst {

// The loading screen: fades its group in on ShowLoadingScreen and out on
// HideLoadingScreen, over the SceneLoadingManager's fade time, in real time.
// The group sits on a child object, since a hidden screen's group is
// deactivated.
class SceneLoadingScreenCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;

protected:
    void OnEnable() override;

private:
    void Show();
    void Hide();
    static float FadeTime();
};

}  // namespace lexiburst
