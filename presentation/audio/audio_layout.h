#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_fwd.h"
#include "engine/scene/scene_object.h"
#include "presentation/audio/audio_manager.h"

namespace lexiburst {

// The game's mixer and its outputs, authored as one resource:
//   {"mixer": {"name": ..., "groups": [...]},                 (see engine::AudioMixer::FromJson)
//    "sources": [{"identifier": "Sfx", "mixerGroup": "Sfx", "mixerVolumeKey": "SfxVolume"}, ...]}
struct AudioLayout {
    static constexpr std::string_view PackagedLayout = "Audio/AudioLayout";

    // An audio manager on an object of its own, with one child source per
    // output, kept across scene loads. A layout that cannot be read is
    // logged; the manager then has no outputs and every sound is silent.
    static AudioManager* CreateAudioManager(std::string_view resourceName = PackagedLayout);
    static AudioManager* CreateAudioManager(const engine::Json& layout, std::string_view layoutName);
};

}  // namespace lexiburst
