/*
 * Turns a renderer's look and positions into a triangle mesh. BuildMesh gathers world points from
 * the subclass through CollectWorldPoints, packs the settings into a LineStyle and passes both to
 * BuildLineMesh. Nothing is cached between builds, so changed settings or positions show at the
 * next one.
 */
#include "engine/media/line_renderer.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/material.h"

namespace engine {

Color StripRenderer::tint() const {
    if (const auto color = _propertyBlock.GetColor("_Color")) return *color;
    if (sharedMaterial && sharedMaterial->HasProperty("_Color")) return sharedMaterial->GetColor("_Color");
    return Color::white();
}

std::shared_ptr<Texture2D> StripRenderer::mainTexture() const {
    return sharedMaterial ? sharedMaterial->GetTexture("_MainTex") : nullptr;
}

LineStyle StripRenderer::Style(bool loop) const {
    LineStyle style;
    style.startWidth = startWidth;
    style.endWidth = endWidth;
    style.widthMultiplier = widthMultiplier;
    style.startColor = startColor;
    style.endColor = endColor;
    // The style points into this renderer's own curve and gradient, so it must not be kept after
    // they are reassigned or the renderer is gone.
    style.widthCurve = widthCurve ? &*widthCurve : nullptr;
    style.colorGradient = colorGradient ? &*colorGradient : nullptr;
    style.tint = tint();
    style.cornerVertices = numCornerVertices;
    style.capVertices = numCapVertices;
    style.loop = loop;
    return style;
}

bool StripRenderer::Accept(Vector3 p) const {
    // Infinities are refused as well as NaN; a single one would spoil the length sum that places
    // every point along the line.
    if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) return true;
    if (!_warnedNotANumber) {
        _warnedNotANumber = true;
        const std::string name = sceneObject() ? sceneObject()->name() : std::string();
        Log::Warning("[LineRenderer] " + name + " skipped a position that is not a number");
    }
    return false;
}

void StripRenderer::BuildMesh(LineMesh& out) const {
    // CollectWorldPoints only appends, so without this the previous build's points would be drawn
    // again.
    _scratch.clear();
    CollectWorldPoints(_scratch);
    BuildLineMesh(_scratch, Style(loops()), out);
}

// A negative count empties the list; growing keeps the earlier positions and adds default ones.
void LineRenderer::SetPositionCount(int count) { _positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) return;
    _positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return _positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    _positions.assign(positions.begin(), positions.end());
}

void LineRenderer::CollectWorldPoints(std::vector<Vector3>& into) const {
    const Transform* transform = sceneObject() ? &sceneObject()->transform() : nullptr;
    for (const Vector3& p : _positions) {
        // A skipped point leaves no gap: if the second of three is refused, the line runs straight
        // from the first to the third.
        if (!Accept(p)) continue;
        into.push_back(useWorldSpace || !transform ? p : transform->TransformPoint(p));
    }
}

}  // namespace engine
