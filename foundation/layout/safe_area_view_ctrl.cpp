/*
 * Turns the safe area into anchors, which are fractions of the screen size, and sets them on the
 * target rectangle. Awake picks the target and applies the area once; after that each Update
 * passes through Refresh, which goes on to ApplySafeArea only when the area differs from the last
 * one taken.
 */
#include "foundation/layout/safe_area_view_ctrl.h"

#include "engine/camera/safe_area.h"
#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace lexiburst {

void SafeAreaViewCtrl::Awake() {
    if (!targetRectTransform) targetRectTransform = sceneObject()->GetComponent<engine::RectTransform>();
    Refresh();
}

void SafeAreaViewCtrl::Refresh() {
    const engine::Rect area = engine::SafeArea::Get();
    if (area == lastSafeAreaRect) return;
    ApplySafeArea(area);
}

void SafeAreaViewCtrl::ApplySafeArea(const engine::Rect& area) {
    lastSafeAreaRect = area;
    const auto screenWidth = static_cast<float>(engine::Screen::width);
    const auto screenHeight = static_cast<float>(engine::Screen::height);

    // An axis that does not conform keeps 0 and the full screen size, which gives anchors 0 and 1.
    float x = 0.0f;
    float width = screenWidth;
    if (shouldConformX) {
        x = area.x;
        width = area.width;
    }
    float y = 0.0f;
    float height = screenHeight;
    if (shouldConformY) {
        if (shouldForceBottomToScreenEdge) {
            // y stays 0 and the height grows by area.y, so the top edge does not move: y 100 and
            // height 2200 span 0 to 2300.
            height = area.height + area.y;
        } else {
            y = area.y;
            height = area.height;
        }
    }

    // A screen of no size gives no ratios: leave the anchors as they are.
    if (screenWidth == 0.0f || screenHeight == 0.0f) return;
    engine::RectTransform* target = targetRectTransform.Get();
    if (!target) return;
    target->SetAnchors({x / screenWidth, y / screenHeight}, {(x + width) / screenWidth, (y + height) / screenHeight});
}

}  // namespace lexiburst
