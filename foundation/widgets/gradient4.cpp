#include "foundation/widgets/gradient4.h"

#include <algorithm>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace lexiburst {

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Where a coordinate lies in [min, min + size], or 0 for an empty span.
float Normalized(float value, float min, float size) { return size == 0.0f ? 0.0f : Clamp01((value - min) / size); }

}  // namespace

void Gradient4::ModifyMesh(std::vector<engine::UIVertex>& vertices) {
    if (!isActiveAndEnabled()) return;
    const engine::Graphic* target = graphic();
    const engine::RectTransform* rt = target ? target->rectTransform() : nullptr;
    const engine::Rect rect = rt ? rt->rect() : engine::Rect{};
    // A mid point at or below 0 on an axis blends that axis from its start.
    const float spanX = midPoint.x > 0.0f ? midPoint.x : 1.0f;
    const float spanY = midPoint.y > 0.0f ? midPoint.y : 1.0f;
    for (engine::UIVertex& vertex : vertices) {
        const float u = Normalized(vertex.position.x, rect.xMin(), rect.width);
        const float v = Normalized(vertex.position.y, rect.yMin(), rect.height);
        const float tx = Clamp01((u - midPoint.x) / spanX);
        const float ty = Clamp01((v - midPoint.y) / spanY);
        const engine::Color left = engine::Color::Lerp(bottomLeft, topLeft, ty);
        const engine::Color right = engine::Color::Lerp(bottomRight, topRight, ty);
        engine::Color color = engine::Color::Lerp(left, right, tx);
        const engine::Color own = vertex.color.ToColor();
        color = {color.r * own.r, color.g * own.g, color.b * own.b, color.a * own.a};
        vertex.color = engine::Color32::FromColor(color);
    }
}

}  // namespace lexiburst
