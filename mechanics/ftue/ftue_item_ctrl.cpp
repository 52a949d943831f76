#include "mechanics/ftue/ftue_item_ctrl.h"

#include "engine/scene/object_copy.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

namespace {

// The copy shows its own hint-only objects, never the real button's.
[[maybe_unused]] const bool kCopied = engine::CopiedBehaviours::Declare<FtueItemCtrl>(
    [](FtueItemCtrl& copy, const engine::CopiedObjects& copies) {
        for (auto& object : copy.ftueObjects) object = copies.Remap(object);
    });

}  // namespace

void FtueItemCtrl::Configure() {
    for (const auto& object : ftueObjects)
        if (engine::SceneObject* shown = object.Get()) shown->SetActive(true);
}

}  // namespace lexiburst
