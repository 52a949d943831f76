#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

// Names the parts of a coin's particle firework template: what plays in
// flight, what plays on landing and the motes that trail behind.
class CoinFlyFireworkBindings : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> flightRootObject;
    engine::Ref<engine::SceneObject> landingRootObject;
    engine::Ref<engine::SceneObject> trailMotesRootObject;

    engine::SceneObject* flightRoot() const { return flightRootObject.Get(); }
    engine::SceneObject* landingRoot() const { return landingRootObject.Get(); }
    engine::SceneObject* trailMotesRoot() const { return trailMotesRootObject.Get(); }
};

}  // namespace lexiburst
