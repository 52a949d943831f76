#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

class SceneObject;

// Fades and locks a whole branch of UI. Groups combine down the hierarchy:
// alphas multiply, and any group that is not interactable or does not block
// raycasts switches that off for everything below it, up to a group that
// ignores its parents.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the enabled groups at and above an object allow.
    static float CombinedAlpha(const SceneObject* object);
    static bool AllowsInteraction(const SceneObject* object);
    static bool AllowsRaycasts(const SceneObject* object);
};

}  // namespace engine
