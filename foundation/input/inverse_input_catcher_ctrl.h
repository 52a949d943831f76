#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/input/pointer_event_data.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

// Reports touches that begin outside every listed object (a tap beside a
// popup, say): each frame in which the first touch begins, the UI under it is
// ray-cast, and unless one of the hits is listed AnyInput is raised with the
// pointer data for that position.
class InverseInputCatcherCtrl : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> inputCatchers;
    engine::Event<const engine::PointerEventData&> AnyInput;

protected:
    void Update() override;
};

}  // namespace lexiburst
