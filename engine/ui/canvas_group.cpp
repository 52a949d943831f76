#include "engine/ui/canvas_group.h"

#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// Calls visit for each enabled group from the object upwards, stopping after
// a group that ignores its parents or when visit returns false.
template <typename Visit>
void WalkGroups(const SceneObject* object, Visit visit) {
    for (const SceneObject* o = object; o; o = o->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            if (group->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::CombinedAlpha(const SceneObject* object) {
    float alpha = 1.0f;
    WalkGroups(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        allowed = g.interactable;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject* object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        allowed = g.blocksRaycasts;
        return allowed;
    });
    return allowed;
}

}  // namespace engine
