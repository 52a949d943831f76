/*
 * Works out which arrangement suits the screen and which part of the safe area the board gets.
 * ShapeFor builds both candidate areas, measures the cell side each allows and keeps the larger,
 * so it agrees with what BoardAreaFor returns. Sizes are in reference units and areas in
 * fractions, hence the divisions by the safe area's size.
 */
#include "app/screen_shape.h"

#include <algorithm>

#include "app/gameplay_scene.h"
#include "engine/camera/safe_area.h"
#include "engine/core/application.h"
#include "engine/ui/canvas_scaler.h"

namespace lexiburst::app {

namespace {

// The portrait board stays centred, as it always stood, and only gives up
// height where the HUD above or below would reach it.
BoardArea PortraitArea(engine::Vector2 safe) {
    const float halfWidth = GameplaySceneView::AnchorWidth / 2.0f;
    float halfHeight = GameplaySceneView::AnchorHeight / 2.0f;
    if (safe.y > 0.0f) {
        // The tighter side limits both halves, which keeps the board centred. At a height of 2000
        // the top allows 0.5 - 507.2 / 2000 = 0.2464 and the bottom 0.31, so 0.2464 is the cap.
        halfHeight = std::min({halfHeight, 0.5f - ScreenShapeReserves::PortraitTop / safe.y,
                               0.5f - ScreenShapeReserves::PortraitBottom / safe.y});
    }
    halfHeight = std::max(halfHeight, 0.0f);
    return {{0.5f - halfWidth, 0.5f - halfHeight}, {0.5f + halfWidth, 0.5f + halfHeight}};
}

BoardArea LandscapeArea(engine::Vector2 safe) {
    if (safe.x <= 0.0f || safe.y <= 0.0f) return {{0.5f, 0.5f}, {0.5f, 0.5f}};
    // Capped at half, so a safe area narrower than 1240 gives a board of zero width, not crossed
    // anchors.
    const float side = std::min(ScreenShapeReserves::LandscapeColumn / safe.x, 0.5f);
    const float bottom = std::min(ScreenShapeReserves::LandscapeBottom / safe.y, 0.5f);
    const float top = std::max(1.0f - ScreenShapeReserves::LandscapeTop / safe.y, bottom);
    return {{side, bottom}, {1.0f - side, top}};
}

// The cell side a board of the reference shape gets in that area.
float CellSide(const BoardArea& area, engine::Vector2 safe) {
    const float width = (area.anchorMax.x - area.anchorMin.x) * safe.x;
    const float height = (area.anchorMax.y - area.anchorMin.y) * safe.y;
    return std::min(width / GameplaySceneView::ReferenceColumns, height / GameplaySceneView::ReferenceRows);
}

}  // namespace

ScreenShape ShapeFor(engine::Vector2 safe) {
    const float portrait = CellSide(PortraitArea(safe), safe);
    const float landscape = CellSide(LandscapeArea(safe), safe);
    // A tie stays portrait, including an empty safe area, where both sides are 0.
    return landscape > portrait ? ScreenShape::Landscape : ScreenShape::Portrait;
}

BoardArea BoardAreaFor(ScreenShape shape, engine::Vector2 safe) {
    return shape == ScreenShape::Landscape ? LandscapeArea(safe) : PortraitArea(safe);
}

engine::Vector2 SafeAreaInReferenceUnits() {
    const engine::Vector2 screen{static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
    const engine::Rect safe = engine::SafeArea::Get();
    const float scale = engine::ReferenceResolution::ScaleFor(screen);
    // Written as a negation so that NaN is caught too.
    if (!(scale > 0.0f)) return {};
    return {safe.width / scale, safe.height / scale};
}

ScreenShape CurrentScreenShape() { return ShapeFor(SafeAreaInReferenceUnits()); }

}  // namespace lexiburst::app
