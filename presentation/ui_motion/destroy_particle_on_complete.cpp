/*
 * Collects the particle systems once in Start, then polls them each frame and destroys the object
 * on the first Update that finds none alive.
 */
#include "presentation/ui_motion/destroy_particle_on_complete.h"

#include "engine/scene/scene_object.h"

namespace lexiburst {

void DestroyParticleOnComplete::Start() {
    for (engine::ParticleSystem* system : sceneObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        particleSystems.emplace_back(system);
}

void DestroyParticleOnComplete::Update() {
    anyAlive = false;
    for (const auto& system : particleSystems) {
        if (const engine::ParticleSystem* particles = system.Get(); particles && particles->IsAlive()) {
            anyAlive = true;
            break;
        }
    }
    // An empty list also gets here, so an object without particle systems goes on its first
    // Update.
    if (!anyAlive) engine::Destroy(sceneObject());
}

}  // namespace lexiburst
