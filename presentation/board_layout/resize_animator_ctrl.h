#pragma once

#include <map>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/rect_transform.h"
#include "foundation/math/ease_utils.h"

namespace lexiburst {

// One rectangle that the resize animator grows by `resizeAdditive`.
struct ResizeContainer {
    engine::Ref<engine::RectTransform> obj;  // a container whose rectangle is gone is skipped
    engine::Vector2 resizeAdditive;
    float resizeDuration = 0.0f;
    EaseUtils::EaseType resizeEase = EaseUtils::EaseType::Linear;
};

// Animates a group of UI rectangles between their authored size and an
// enlarged one, switching objects on or off with the state.
class ResizeAnimatorCtrl : public engine::Behaviour {
public:
    std::vector<ResizeContainer> objectsToResize;
    std::vector<engine::Ref<engine::SceneObject>> resizeObjectsToEnable;
    std::vector<engine::Ref<engine::SceneObject>> resizeObjectsToDisable;

    // Flips the state and animates towards its sizes from wherever the
    // rectangles stand, stopping a resize still under way.
    void TriggerResize();
    // Back to the authored sizes at once; a running resize is left alone.
    void ResetDisplay();

    bool resized() const { return _resized; }
    bool resizing() const { return resizeRoutine.IsRunning(); }

protected:
    void Start() override;

private:
    void StopResize();
    engine::Routine ResizeRoutine();
    static void SetActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active);

    std::map<const engine::RectTransform*, engine::Vector2> objectInitialSizes;
    std::map<const engine::RectTransform*, engine::Vector2> objectResizeSizes;
    bool _resized = false;
    engine::RoutineHandle resizeRoutine;
    std::vector<engine::TweenPtr> tweens;
};

}  // namespace lexiburst
