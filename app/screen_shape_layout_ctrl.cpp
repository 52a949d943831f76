/*
 * Keeps two placements for each registered rectangle and applies the one for the current screen
 * shape. Apply runs on enable, on a change of screen size, and from Update when the shape differs
 * from the last one applied.
 */
#include "app/screen_shape_layout_ctrl.h"

#include "engine/core/application.h"
#include "engine/scene/scene_object.h"

namespace lexiburst::app {

void ScreenShapeLayoutCtrl::Add(engine::RectTransform& rect, const RectTransformProfile& landscape,
                                float landscapeScale) {
    Placement placement;
    placement.rect = &rect;
    // Where it was built is where portrait wants it.
    placement.portrait = {rect.anchorMin(), rect.anchorMax(), rect.offsetMin(), rect.offsetMax()};
    // Only x is kept, so a portrait scale is taken to be uniform.
    placement.portraitScale = rect.sceneObject()->transform().localScale.x;
    placement.landscape = landscape;
    placement.landscapeScale = landscapeScale;
    placements.push_back(placement);
    // An empty optional differs from every shape, so the next Update applies the placements, new
    // one included, even if the screen has not changed.
    _applied.reset();
}

void ScreenShapeLayoutCtrl::Apply() {
    const ScreenShape shape = CurrentScreenShape();
    _applied = shape;
    const bool landscape = shape == ScreenShape::Landscape;
    for (const Placement& placement : placements) {
        engine::RectTransform* rect = placement.rect.Get();
        // Rectangles destroyed since they were added are skipped.
        if (!rect) continue;
        (landscape ? placement.landscape : placement.portrait).Apply(*rect);
        const float scale = landscape ? placement.landscapeScale : placement.portraitScale;
        rect->sceneObject()->transform().localScale = {scale, scale, 1.0f};
    }
}

void ScreenShapeLayoutCtrl::OnEnable() {
    subscriptions() += engine::Screen::sizeChanged.Add([this](int, int) { Apply(); });
    Apply();
}

// The safe area can change without the screen's size.
void ScreenShapeLayoutCtrl::Update() {
    if (_applied != CurrentScreenShape()) Apply();
}

}  // namespace lexiburst::app
