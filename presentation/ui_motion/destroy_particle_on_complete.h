#pragma once

#include <vector>

#include "engine/media/particle_system.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace lexiburst {

// Destroys its object once none of its particle systems (its own and its
// children's, found at start) has a live particle left.
class DestroyParticleOnComplete : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    bool anyAlive = false;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace lexiburst
