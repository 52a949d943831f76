/*
 * Tells whether a draw item's drawn side is turned towards the viewer from the z of its
 * transform's forward axis; the item overload takes that transform from the first component set:
 * graphic, sprite, then label.
 */
#include "engine/render_sdl/quad_projection.h"

#include "engine/ui/renderer.h"
#include "engine/render_sdl/draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine {

bool FacesViewer(const Transform& transform) {
    // Edge-on counts as facing: it projects to nothing anyway.
    constexpr float kEdgeOn = 1e-4f;
    return transform.forward().z > -kEdgeOn;
}

bool FacesViewer(const DrawItem& item) {
    const SceneObject* object = nullptr;
    if (item.graphic) object = item.graphic->sceneObject();
    else if (item.sprite) object = item.sprite->sceneObject();
    else if (item.label) object = item.label->sceneObject();
    // With no object to ask, the item counts as facing and is not culled.
    return !object || FacesViewer(object->transform());
}

}  // namespace engine
