#pragma once

#include <memory>

#include "engine/ui/renderer.h"

namespace engine {

class Sprite;

enum class ParticleSystemSortMode { None, Distance, OldestInFront, YoungestInFront };

// How the particle system on the same object is drawn: its sorting among the
// scene's renderers, the order of its particles among themselves, and the
// picture on each particle's quad (a plain square of the particle's colour
// without one). A system with no renderer of its own draws with the defaults.
class ParticleSystemRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    ParticleSystemSortMode sortMode = ParticleSystemSortMode::None;
};

}  // namespace engine
