#include "presentation/sequencer/command_object_validation.h"

#include "engine/scene/scene_object.h"
#include "foundation/widgets/widget_errors.h"

namespace lexiburst {

engine::RectTransform& CommandObjectValidation::GetRectTransformFromObject(const engine::SceneObject* target) {
    if (!target || !target->IsAlive()) throw MissingReferenceError("The target object is missing.");
    auto* rect = target->GetComponent<engine::RectTransform>();
    if (!rect) throw InvalidCastError("\"" + target->name() + "\" has no RectTransform.");
    return *rect;
}

}  // namespace lexiburst
