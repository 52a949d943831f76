#pragma once

#include "engine/math/rect.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class RectTransform;
}

namespace lexiburst {

// Fits a rectangle to the screen's safe area (the part free of notches and
// rounded corners) by its anchors, on each axis that is asked to conform. It
// follows the safe area whenever that changes.
class SafeAreaViewCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> targetRectTransform;  // its own rectangle when unset
    engine::Rect lastSafeAreaRect;
    bool shouldConformX = true;
    bool shouldConformY = true;
    // The view reaches down to the screen's bottom edge.
    bool shouldForceBottomToScreenEdge = false;

protected:
    void Awake() override;
    void Update() override { Refresh(); }

private:
    void Refresh();
    void ApplySafeArea(const engine::Rect& area);
};

}  // namespace lexiburst
