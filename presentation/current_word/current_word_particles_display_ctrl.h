#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"

namespace engine {
class Text;
}

namespace lexiburst {

// A small burst on a letter of the current word as it appears.
class CurrentWordParticlesDisplayCtrl : public engine::Behaviour {
public:
    std::optional<engine::Prefab> targetWordParticlePrefab;
    std::optional<engine::Prefab> currentWordParticlePrefab;

    // The burst is left to run on its own under the text; nothing tracks it.
    void PlayParticleAtIndexOnText(engine::Text* text, int index, bool isTargetWordParticle);
};

}  // namespace lexiburst
