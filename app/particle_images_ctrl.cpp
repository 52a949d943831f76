/*
 * Moves a fixed set of UI images onto a particle system's particles in LateUpdate, matching them
 * by index and copying position, size and colour.
 */
#include "app/particle_images_ctrl.h"

#include <cstddef>
#include <span>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace lexiburst::app {

void ParticleImagesCtrl::LateUpdate() {
    engine::ParticleSystem* source = system.Get();
    // Without a system the span is empty, so the images hide instead of standing still where they
    // last were.
    const auto particles = source ? source->particles() : std::span<const engine::Particle>{};
    for (std::size_t i = 0; i < images.size(); ++i) {
        engine::Image* image = images[i].Get();
        if (!image) continue;
        const bool shown = i < particles.size();
        image->SetEnabled(shown);
        if (!shown) continue;
        const engine::Particle& particle = particles[i];
        auto* rect = image->sceneObject()->GetComponent<engine::RectTransform>();
        rect->SetAnchoredPosition({particle.position.x, particle.position.y});
        const float side = particle.size;
        rect->SetSizeDelta({side, side});
        image->color = particle.color;
    }
}

}  // namespace lexiburst::app
