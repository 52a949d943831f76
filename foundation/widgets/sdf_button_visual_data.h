#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "presentation/visual_data/visual_data_model.h"

namespace engine {
class Material;
}

namespace lexiburst {

// The gradient look of a signed-distance-field button face, as the visual
// data module serves it, and its round trip through the face's material.
struct SdfButtonVisualData : VisualDataModel {
    static constexpr std::string_view TopLeftColor = "_GradientTopLeftColor";
    static constexpr std::string_view TopRightColor = "_GradientTopRightColor";
    static constexpr std::string_view BottomLeftColor = "_GradientBottomLeftColor";
    static constexpr std::string_view BottomRightColor = "_GradientBottomRightColor";
    static constexpr std::string_view GradientMidPoint = "_GradientMidPoint";
    static constexpr std::string_view GradientStrength = "_GradientMidStrength";

    engine::Color gradientTopLeftColor = engine::Color::clear();
    engine::Color gradientTopRightColor = engine::Color::clear();
    engine::Color gradientBottomLeftColor = engine::Color::clear();
    engine::Color gradientBottomRightColor = engine::Color::clear();
    engine::Vector2 gradientMidPoint{0.5f, 0.5f};
    float gradientStrength = 1.0f;

    // Nothing for an absent material.
    void Apply(engine::Material* material) const;
    void SetFromMaterial(const engine::Material* material);
};

}  // namespace lexiburst
