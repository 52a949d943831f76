/*
 * Builds the mesh of a ribbon along a list of points. Configure supplies the look and SetTrail the
 * points; both mark the vertices dirty, and PopulateTriangles turns the stored state into two
 * vertices per point and two triangles per gap. Without a curve, a gradient and two points,
 * nothing is drawn.
 */
#include "presentation/coin_fly/coin_fly_trail_graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/math/color32.h"

namespace lexiburst {

namespace {

engine::Vector2 Tangent(engine::Vector2 d) {
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    engine::Vector2 t = length < 0.00001f ? engine::Vector2{0.0f, 0.0f} : engine::Vector2{d.x / length, d.y / length};
    // Coinciding points have no direction; the x axis stands in, so the ribbon keeps its width
    // there.
    if (t.x * t.x + t.y * t.y < 0.0001f) t = {1.0f, 0.0f};
    return t;
}

float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

CoinFlyTrailGraphic::CoinFlyTrailGraphic() { raycastTarget = false; }

void CoinFlyTrailGraphic::Configure(std::shared_ptr<const engine::AnimationCurve> widthCurve,
                                    std::shared_ptr<const engine::Gradient> gradient) {
    _widthCurve = std::move(widthCurve);
    _gradient = std::move(gradient);
    SetVerticesDirty();
}

void CoinFlyTrailGraphic::SetTrail(const std::vector<engine::Vector2>& points, float widthMultiplier) {
    _points = points;
    _widthMultiplier = widthMultiplier;
    SetVerticesDirty();
}

void CoinFlyTrailGraphic::ClearTrail() {
    _points.clear();
    SetVerticesDirty();
}

void CoinFlyTrailGraphic::PopulateTriangles(engine::UIMesh& mesh) const {
    const std::size_t n = _points.size();
    if (n < 2 || !_widthCurve || !_gradient) return;
    std::vector<float> along(n, 0.0f);
    for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Distance(_points[i], _points[i - 1]);
    const float total = along.back();
    if (total <= 0.001f) return;
    for (std::size_t i = 0; i < n; ++i) {
        // Goes by distance, not by index: points at 0, 10 and 40 give t = 0, 0.25 and 1.
        const float t = along[i] / total;
        const engine::Vector2 next = i + 1 < n ? _points[i + 1] : _points[i];
        const engine::Vector2 previous = i > 0 ? _points[i - 1] : _points[i];
        const engine::Vector2 tangent = Tangent({next.x - previous.x, next.y - previous.y});
        // Full width is at least 0.5: a multiplier of 10 and a curve value of 0.04 give 0.4,
        // raised to 0.5, so 0.25 to each side.
        const float half = std::max(0.5f, _widthMultiplier * _widthCurve->Evaluate(t)) / 2.0f;
        const engine::Color32 color = engine::Color32::FromColor(_gradient->Evaluate(t));
        const engine::Vector2 p = _points[i];
        mesh.vertices.push_back({{p.x + tangent.y * half, p.y - tangent.x * half, 0.0f}, color, {t, 0.0f}});
        mesh.vertices.push_back({{p.x - tangent.y * half, p.y + tangent.x * half, 0.0f}, color, {t, 1.0f}});
    }
    for (int k = 0; k + 1 < static_cast<int>(n); ++k) {
        // Point k owns vertices 2k and 2k + 1, so the first gap gives 0, 1, 2 and 2, 1, 3.
        // Counting starts at 0, so the mesh has to arrive without vertices.
        for (int index : {2 * k, 2 * k + 1, 2 * k + 2, 2 * k + 2, 2 * k + 1, 2 * k + 3}) mesh.indices.push_back(index);
    }
}

}  // namespace lexiburst
