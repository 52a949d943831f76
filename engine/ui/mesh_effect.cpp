/*
 * Looks the graphic up afresh on each call and keeps no pointer.
 */
#include "engine/ui/mesh_effect.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const { return sceneObject() ? sceneObject()->GetComponent<Graphic>() : nullptr; }

}  // namespace engine
