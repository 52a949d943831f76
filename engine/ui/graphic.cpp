#include "engine/ui/graphic.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return sceneObject() ? sceneObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* Graphic::canvas() const { return CanvasOf(sceneObject()); }

Color Graphic::drawColor() const {
    Color c = color;
    c.a *= CanvasGroup::CombinedAlpha(sceneObject());
    return c;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rt = rectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

std::vector<UIVertex> Graphic::BuildMesh() const {
    std::vector<UIVertex> vertices;
    PopulateMesh(vertices);
    if (const SceneObject* object = sceneObject())
        for (BaseMeshEffect* effect : object->GetComponents<BaseMeshEffect>())
            if (effect->isActiveAndEnabled()) effect->ModifyMesh(vertices);
    return vertices;
}

void Graphic::PopulateMesh(std::vector<UIVertex>& vertices) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    const Color32 c = Color32::FromColor(color);
    vertices.push_back({{r.xMin(), r.yMin(), 0.0f}, c, {0.0f, 0.0f}});
    vertices.push_back({{r.xMin(), r.yMax(), 0.0f}, c, {0.0f, 1.0f}});
    vertices.push_back({{r.xMax(), r.yMax(), 0.0f}, c, {1.0f, 1.0f}});
    vertices.push_back({{r.xMax(), r.yMin(), 0.0f}, c, {1.0f, 0.0f}});
}

}  // namespace engine
