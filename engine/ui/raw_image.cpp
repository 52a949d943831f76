/*
 * Emits one quad as four vertices, in the corner order of RectTransform::GetLocalCorners(). Each
 * position is paired with the same corner of uvRect, so reordering one without the other would
 * turn or mirror the picture.
 */
#include "engine/ui/raw_image.h"

#include "engine/media/texture.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void RawImage::PopulateMesh(std::vector<UIVertex>& vertices) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    const Color32 c = Color32::FromColor(color);
    const Rect uv = uvRect;
    vertices.push_back({{r.xMin(), r.yMin(), 0.0f}, c, {uv.xMin(), uv.yMin()}});
    vertices.push_back({{r.xMin(), r.yMax(), 0.0f}, c, {uv.xMin(), uv.yMax()}});
    vertices.push_back({{r.xMax(), r.yMax(), 0.0f}, c, {uv.xMax(), uv.yMax()}});
    vertices.push_back({{r.xMax(), r.yMin(), 0.0f}, c, {uv.xMax(), uv.yMin()}});
}

}  // namespace engine
