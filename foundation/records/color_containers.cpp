/*
 * Copies authored colours into the objects that draw them. The two shader containers write to a
 * material through property ids looked up once at static initialisation. The gradient container
 * has one Apply per kind of target, and its span forms forward each element to the single-target
 * form.
 */
#include "foundation/records/color_containers.h"

#include "foundation/widgets/gradient4.h"
#include "presentation/effects/gradient.h"

namespace lexiburst {

void GameBackGroundColorContainer::SetShaderProperties(engine::Material& material) const {
    material.SetColor(TopColorId, topColor);
    material.SetColor(MiddleColorId, middleColor);
    material.SetColor(BottomColorId, bottomColor);
    material.SetFloat(MidPointId, midPoint);
}

void PackedRgbaColorContainer::SetShaderProperties(engine::Material& material) const {
    material.SetColor(BaseColorId, baseColor);
    material.SetColor(HighlightColorId, highlightColor);
    material.SetColor(ShadowColorId, shadowColor);
    material.SetColor(OutlineColorId, outlineColor);
}

void GradientColourContainer::Apply(engine::Gradient& gradient) const {
    // Alpha has its own keys, so each colour's alpha is given again at the same position; Color3
    // and Color4 play no part.
    gradient.SetKeys({{Color1, 0.0f}, {Color2, 1.0f}}, {{Color1.a, 0.0f}, {Color2.a, 1.0f}});
    gradient.mode = engine::GradientMode::Blend;
}

void GradientColourContainer::Apply(std::span<engine::Gradient* const> gradients) const {
    // The single form takes a reference, so null entries are skipped here; the other span forms
    // leave that test to the pointer overloads.
    for (engine::Gradient* gradient : gradients)
        if (gradient) Apply(*gradient);
}

void GradientColourContainer::Apply(Gradient* gradient) const {
    if (!gradient) return;
    gradient->Color1 = Color1;
    gradient->Color2 = Color2;
}

void GradientColourContainer::Apply(Gradient4* gradient) const {
    if (!gradient || !gradient->IsAlive()) return;
    gradient->SetTopLeft(Color1);
    gradient->SetTopRight(Color2);
    gradient->SetBottomLeft(Color3);
    gradient->SetBottomRight(Color4);
}

void GradientColourContainer::Apply(std::span<Gradient* const> gradients) const {
    for (Gradient* gradient : gradients) Apply(gradient);
}

void GradientColourContainer::Apply(std::span<Gradient4* const> gradients) const {
    for (Gradient4* gradient : gradients) Apply(gradient);
}

}  // namespace lexiburst
