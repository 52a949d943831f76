#pragma once

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

// The path segments drawn between a map node and its neighbours: which of
// them show, whether they look locked, and whether they stretch out as an
// endless path at the ends of the map.
class NodePathCtrl : public engine::Behaviour {
public:
    engine::Vector3 defaultScale = engine::Vector3::one();
    engine::Vector3 infiniteScale = engine::Vector3::one();
    engine::Ref<engine::SceneObject> pathNextParent;
    engine::Ref<engine::SceneObject> pathPreviousParent;
    // Optional.
    engine::Ref<engine::SceneObject> pathNextUnlockedParent;
    engine::Ref<engine::SceneObject> pathPreviousUnlockedParent;
    engine::Ref<engine::SceneObject> pathNextLockedParent;
    engine::Ref<engine::SceneObject> pathPreviousLockedParent;

    // Shows the segments asked for, at their normal length.
    void SetPathsActive(bool next, bool previous);
    void SetPathsLocked(bool next, bool previous);
    // Throws MissingReferenceError when the previous segment is not there,
    // InvalidCastError when it has no rect transform.
    virtual void SetPathsInfinite(bool up, bool down);
};

}  // namespace lexiburst
