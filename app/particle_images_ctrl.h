#pragma once

#include <vector>

#include "engine/media/particle_system.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace lexiburst::app {

// The overlay canvases draw images and texts only, so a particle effect on
// one is shown as small images where its particles fly: image i follows
// particle i, and images without a particle hide.
class ParticleImagesCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> system;
    std::vector<engine::Ref<engine::Image>> images;

protected:
    void LateUpdate() override;
};

}  // namespace lexiburst::app
