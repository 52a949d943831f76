#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "presentation/audio/sound_config.h"

namespace lexiburst {

// Plays its sound config from scene events: when enabled (with
// playOnEnable), or when a button or sequence calls it.
class PlaySoundConfigCtrl : public engine::Behaviour {
public:
    std::shared_ptr<SoundConfig> soundConfig;
    bool playOnEnable = false;

    void Play();
    void Play(std::string_view soundConfigId);
    void PlayMusic();
    void StopMusic();
    void StopMusic(const std::shared_ptr<SoundConfig>& config);

protected:
    void OnEnable() override;
};

}  // namespace lexiburst
