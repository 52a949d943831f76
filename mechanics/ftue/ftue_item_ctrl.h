#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

// Sits on a part of a button that hints copy: the objects listed here stay
// hidden on the real button and show only on the hint's copy of it. It comes
// along with copies of its object, its list turned to the copy's own parts.
class FtueItemCtrl : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> ftueObjects;

    // Shows the hint-only objects.
    void Configure();
};

}  // namespace lexiburst
