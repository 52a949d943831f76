#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/math/gradient.h"
#include "engine/ui/material.h"

namespace lexiburst {

class Gradient;
class Gradient4;

// Colours of the game's vertical background gradient shader.
struct GameBackGroundColorContainer {
    static inline const int TopColorId = engine::Shader::PropertyToID("_TopColor");
    static inline const int MiddleColorId = engine::Shader::PropertyToID("_MiddleColor");
    static inline const int BottomColorId = engine::Shader::PropertyToID("_BottomColor");
    static inline const int MidPointId = engine::Shader::PropertyToID("_MidPoint");

    engine::Color topColor = engine::Color::white();
    engine::Color middleColor = engine::Color::white();
    engine::Color bottomColor = engine::Color::white();
    float midPoint = 0.5f;

    void SetShaderProperties(engine::Material& material) const;
};

// Colours of the packed-RGBA tinting shader.
struct PackedRgbaColorContainer {
    static inline const int BaseColorId = engine::Shader::PropertyToID("_BaseColor");
    static inline const int HighlightColorId = engine::Shader::PropertyToID("_HighlightColor");
    static inline const int ShadowColorId = engine::Shader::PropertyToID("_ShadowColor");
    static inline const int OutlineColorId = engine::Shader::PropertyToID("_OutlineColor");

    engine::Color baseColor = engine::Color::white();
    engine::Color shadowColor = engine::Color::white();
    engine::Color highlightColor = engine::Color::white();
    engine::Color outlineColor = engine::Color::white();

    void SetShaderProperties(engine::Material& material) const;
};

// Up to four corner colours for the gradient effects (the two-colour form
// uses Color1 and Color2).
struct GradientColourContainer {
    engine::Color Color1 = engine::Color::white();
    engine::Color Color2 = engine::Color::white();
    engine::Color Color3 = engine::Color::white();
    engine::Color Color4 = engine::Color::white();

    // A two-colour gradient: Color1 at its start, Color2 at its end, alphas
    // from the colours' own, blended between.
    void Apply(engine::Gradient& gradient) const;
    void Apply(std::span<engine::Gradient* const> gradients) const;
    // Color1 and Color2 into the two-colour gradient effect. Meshes are
    // built anew on every draw, so the change shows on the next frame.
    void Apply(Gradient* gradient) const;
    // Color1 to Color4 into top-left, top-right, bottom-left, bottom-right;
    // the graphic's mesh takes them when it is next built.
    void Apply(Gradient4* gradient) const;
    // Each present element; nothing for none.
    void Apply(std::span<Gradient* const> gradients) const;
    void Apply(std::span<Gradient4* const> gradients) const;
};

}  // namespace lexiburst
