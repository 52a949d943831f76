/*
 * Registers the anchor's transform under the id, or null when no object is set.
 */
#include "foundation/widgets/hud_element_registration_ctrl.h"

#include "engine/scene/scene_object.h"
#include "foundation/hud/hud_element_registry.h"

namespace lexiburst {

void HudElementRegistrationCtrl::Start() {
    engine::SceneObject* object = hudTransform.Get();
    HudElementRegistry::Register(id, object ? &object->transform() : nullptr);
}

// The id must not change after Start, since it finds the entry.
void HudElementRegistrationCtrl::OnDestroy() { HudElementRegistry::Unregister(id); }

}  // namespace lexiburst
