#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace lexiburst {

// One output of the audio manager: the source that sound configs naming
// `identifier` play on, the mixer group it feeds, and the exposed mixer
// parameter that is that group's volume.
struct AudioSourceMapping {
    std::string identifier;
    std::shared_ptr<engine::AudioMixerGroup> mixerGroup;
    engine::Ref<engine::AudioSource> source;
    std::string mixerVolumeKey;
    float defaultVolume = 0.0f;  // dB, read from the mixer at start-up
};

}  // namespace lexiburst
