/*
 * Places and fades the shadow from the body's current scale and angle. No result is kept between
 * calls, so UpdateShadow has to run again after the body scales or turns.
 */
#include "mechanics/butterfly/butterfly_shadow_ctrl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lexiburst {

float ButterflyShadowCtrl::Height(const ButterflyMechanicVisualData& data, float scale) {
    // Equal air and ground scales would divide by zero below. With moveScale 2, a scale of 1.5
    // gives height 0.5.
    if (data.moveScale == 1.0f) return 0.0f;
    return std::clamp((scale - 1.0f) / (data.moveScale - 1.0f), 0.0f, 1.0f);
}

engine::Vector2 ButterflyShadowCtrl::Offset(const ButterflyMechanicVisualData& data, float height) {
    return engine::Vector2::Lerp(data.minShadowDistance, data.maxShadowDistance, height);
}

float ButterflyShadowCtrl::Alpha(const ButterflyMechanicVisualData& data, float height) {
    return data.maxShadowOpacity + (data.minShadowOpacity - data.maxShadowOpacity) * height;
}

void ButterflyShadowCtrl::UpdateShadow() {
    engine::SpriteRenderer* renderer = shadow.Get();
    if (!renderer || !visualData) return;
    const float scale = scaleSource ? scaleSource->transform().localScale.x : 1.0f;
    const float height = Height(*visualData, scale);
    const engine::Vector2 offset = Offset(*visualData, height);
    const float degrees = rotationSource ? rotationSource->transform().localEulerAngles().z : 0.0f;
    // Negated to cancel the body's turn: at 90 degrees an offset of (0.75, -0.75) becomes (-0.75,
    // -0.75) locally, which the body's rotation turns back into (0.75, -0.75).
    const float radians = -degrees * std::numbers::pi_v<float> / 180.0f;
    engine::Transform& at = renderer->sceneObject()->transform();
    at.localPosition.x = offset.x * std::cos(radians) - offset.y * std::sin(radians);
    at.localPosition.y = offset.x * std::sin(radians) + offset.y * std::cos(radians);
    renderer->color.a = Alpha(*visualData, height);
}

}  // namespace lexiburst
