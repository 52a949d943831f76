/*
 * Recolours each line of an outline every frame, so that a texture gradient appears to travel
 * along it. LateUpdate passes the live lines, with the one material they share, to Shade, which
 * measures a line, samples the texture at its points and replaces the line's colour gradient. The
 * scroll is worked out from absolute time, so no phase is carried from frame to frame.
 */
#include "presentation/effects/grid_outline_shader_ctrl.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/math/gradient.h"
#include "engine/media/line_renderer.h"
#include "engine/media/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/material.h"
#include "presentation/effects/grid_outline_renderer_ctrl.h"

namespace lexiburst {

namespace {

// Four cell sides: one cell's loop shows the gradient tileAmount times.
constexpr float kSidesPerTile = 4.0f;

// Floor, unlike truncation, also wraps negative input upwards: -0.25 gives 0.75. The scroll makes
// such input common.
float Fraction(double value) { return static_cast<float>(value - std::floor(value)); }

engine::Color Sample(const engine::Texture2D& texture, float along, bool downTheTexture) {
    return downTheTexture ? texture.GetPixelBilinear(0.5f, along) : texture.GetPixelBilinear(along, 0.5f);
}

}  // namespace

void GridOutlineShaderCtrl::Shade(engine::LineRenderer& line, const engine::Material& material, double time) {
    const auto gradientTexture = material.GetTexture("_GradientTex");
    if (!gradientTexture) return;
    const auto points = line.GetPositions();
    if (points.size() < 2) return;

    // Where each point lies along the line, as the line mesh measures it.
    std::vector<float> along{0.0f};
    // A closed line has one more station than points, for the side back to the start: four corners
    // give five stations, and the modulo below turns index 4 into point 0.
    const std::size_t stations = line.loop && points.size() >= 3 ? points.size() + 1 : points.size();
    float total = 0.0f;
    for (std::size_t i = 1; i < stations; ++i) {
        total += engine::Vector3::Distance(points[i % points.size()], points[i - 1]);
        along.push_back(total);
    }

    const float intensity = std::clamp(material.HasProperty("_GradientIntensity") ? material.GetFloat("_GradientIntensity") : 1.0f, 0.0f, 1.0f);
    const float tileAmount = material.HasProperty("_TileAmount") ? material.GetFloat("_TileAmount") : 1.0f;
    const float scrollSpeed = material.HasProperty("_ScrollSpeed") ? material.GetFloat("_ScrollSpeed") : 0.0f;
    const bool downTheTexture = material.GetFloat("_FlipScreenAxis") > 0.0f;
    const float direction = material.GetFloat("_FlipScrollDirection") > 0.0f ? -1.0f : 1.0f;
    // Whole repeats, so a loop's end meets its start without a seam.
    const float repeats = std::max(1.0f, std::round(tileAmount * total / kSidesPerTile));
    // Stays a double until Fraction has dropped the whole part, so the scroll remains smooth after
    // a long running time.
    const double scroll = time * static_cast<double>(scrollSpeed) * direction;

    std::vector<engine::GradientColorKey> colors;
    std::vector<engine::GradientAlphaKey> alphas;
    for (const float distance : along) {
        // Points that all coincide give a total of 0; t then stays 0 instead of dividing by it.
        const float t = total > 0.0f ? distance / total : 0.0f;
        // With a length of 8 and a tile amount of 1, repeats is 2, so at time 0 the point at t =
        // 0.25 samples the texture at 0.5.
        const engine::Color sampled = Sample(*gradientTexture, Fraction(t * repeats - scroll), downTheTexture);
        const engine::Color mixed = engine::Color::Lerp(engine::Color::white(), sampled, intensity);
        colors.push_back({{mixed.r, mixed.g, mixed.b, 1.0f}, t});
        // Intensity fades only the colour towards white; the alpha is the texture's own at any
        // intensity.
        alphas.push_back({sampled.a, t});
    }
    engine::Gradient gradient;
    gradient.SetKeys(std::move(colors), std::move(alphas));
    line.colorGradient = std::move(gradient);
}

void GridOutlineShaderCtrl::LateUpdate() {
    if (!outline) outline = sceneObject()->GetComponent<GridOutlineRendererCtrl>();
    const GridOutlineRendererCtrl* renderer = outline.Get();
    // With no runtime material the lines keep the colours they have.
    if (!renderer || !renderer->RuntimeMaterial()) return;
    for (const auto& ref : renderer->LineRenderers()) {
        if (engine::LineRenderer* line = ref.Get()) Shade(*line, *renderer->RuntimeMaterial(), engine::Time::time);
    }
}

}  // namespace lexiburst
