#include "engine/ui/graphic.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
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

}  // namespace engine
