/*
 * Copies the gradient's four corner colours, midpoint and strength to a material and back, using
 * the same shader property names both ways, so that SetFromMaterial reads the properties Apply
 * writes.
 */
#include "foundation/widgets/sdf_button_visual_data.h"

#include "engine/ui/material.h"

namespace lexiburst {

void SdfButtonVisualData::Apply(engine::Material* material) const {
    if (!material) return;
    material->SetColor(TopLeftColor, gradientTopLeftColor);
    material->SetColor(TopRightColor, gradientTopRightColor);
    material->SetColor(BottomLeftColor, gradientBottomLeftColor);
    material->SetColor(BottomRightColor, gradientBottomRightColor);
    // The two-component midpoint travels in x and y of a four-component vector; the default
    // becomes (0.5, 0.5, 0, 0).
    material->SetVector(GradientMidPoint, engine::Vector4{gradientMidPoint.x, gradientMidPoint.y, 0.0f, 0.0f});
    material->SetFloat(GradientStrength, gradientStrength);
}

void SdfButtonVisualData::SetFromMaterial(const engine::Material* material) {
    // Without a material the fields keep their values.
    if (!material) return;
    gradientTopLeftColor = material->GetColor(TopLeftColor);
    gradientTopRightColor = material->GetColor(TopRightColor);
    gradientBottomLeftColor = material->GetColor(BottomLeftColor);
    gradientBottomRightColor = material->GetColor(BottomRightColor);
    const engine::Vector4 mid = material->GetVector(GradientMidPoint);
    gradientMidPoint = {mid.x, mid.y};
    gradientStrength = material->GetFloat(GradientStrength);
}

}  // namespace lexiburst
