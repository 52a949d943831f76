#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

// Clips from the packaged resources ("Audio/tile_flip" reads
// "Audio/tile_flip.wav"), decoded once and shared by everything that names
// them. A clip that is missing or unreadable is logged once, as an error, and
// answers none from then on: whatever plays it stays silent.
struct AudioClipResources {
    static std::shared_ptr<AudioClip> Load(std::string_view name);
};

}  // namespace engine
