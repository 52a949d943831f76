/*
 * Forwards scene events to PlaySoundCmd; only stopping goes to the audio manager directly.
 */
#include "presentation/audio/play_sound_config_ctrl.h"

#include "presentation/audio/play_sound_cmd.h"

namespace lexiburst {

void PlaySoundConfigCtrl::OnEnable() {
    if (playOnEnable) Play();
}

void PlaySoundConfigCtrl::Play() { PlaySoundCmd::Execute(soundConfig); }

void PlaySoundConfigCtrl::Play(std::string_view soundConfigId) { PlaySoundCmd::Execute(soundConfigId); }

// Does the same as Play(): whether the sound replaces what its source is playing depends on the
// config's playbackMode, not on the method called.
void PlaySoundConfigCtrl::PlayMusic() { PlaySoundCmd::Execute(soundConfig); }

void PlaySoundConfigCtrl::StopMusic() { StopMusic(soundConfig); }

void PlaySoundConfigCtrl::StopMusic(const std::shared_ptr<SoundConfig>& config) {
    if (AudioManager* manager = PlaySoundCmd::Manager()) manager->StopSoundConfigPlaying(config);
}

}  // namespace lexiburst
