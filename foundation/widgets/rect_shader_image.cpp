/*
 * Lets the base class build the mesh first, then writes each vertex's normalised position into
 * uv0.z and uv0.w.
 */
#include "foundation/widgets/rect_shader_image.h"

#include "engine/ui/rect_transform.h"

namespace lexiburst {

void RectShaderImage::PopulateMesh(std::vector<engine::UIVertex>& vertices) const {
    engine::Image::PopulateMesh(vertices);
    const engine::RectTransform* rt = rectTransform();
    if (!rt) return;
    const engine::Rect rect = rt->rect();
    for (engine::UIVertex& vertex : vertices) {
        // With xMin -50 and width 200, a vertex at x 0 gets 0.25.
        vertex.uv0.z = rect.width == 0.0f ? 0.0f : (vertex.position.x - rect.xMin()) / rect.width;
        vertex.uv0.w = rect.height == 0.0f ? 0.0f : (vertex.position.y - rect.yMin()) / rect.height;
    }
}

}  // namespace lexiburst
