#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "foundation/singletons/singleton.h"
#include "presentation/audio/audio_source_mapping.h"
#include "presentation/audio/sound_config.h"

namespace lexiburst {

// Plays sound configs through a fixed set of sources, each routed into a
// group of the game mixer. The player may mute a group; the choice is kept
// in the stored settings under "Audio_MixerGroup_Mute_" + the group's name
// and applied again on the first frame of the next run.
class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr std::string_view MuteKeyPrefix = "Audio_MixerGroup_Mute_";
    static constexpr float MutedVolume = -80.0f;

    std::shared_ptr<engine::AudioMixer> gameMixer;
    // Set before the manager wakes; a later mapping replaces an earlier one
    // of the same identifier.
    std::vector<AudioSourceMapping> audioSourceMappings;

    // Nothing for a missing config, a config without a playable clip or
    // output, or an output with no mapping.
    void Play(const std::shared_ptr<SoundConfig>& config);
    void StopSoundConfigPlaying(const std::shared_ptr<SoundConfig>& config);

    // Returns the new muted state.
    bool ToggleAudioMixerGroup(std::string_view identifier);
    // The stored state, false by default or for an identifier with no mapping.
    bool GetAudioMixerGroupMuted(std::string_view identifier) const;
    void SetAudioMixerGroupMuted(std::string_view identifier, bool muted);

    // The mapping in force for an identifier; nullptr for none.
    const AudioSourceMapping* FindMapping(std::string_view identifier) const;

protected:
    void Initialise() override;
    void Start() override;

private:
    struct LastPlay {
        std::weak_ptr<const SoundConfig> config;
        double unscaledTime = 0.0;
    };

    static std::string MuteKey(const AudioSourceMapping& mapping);
    void ApplyMute(const AudioSourceMapping& mapping, bool muted);
    void PlayOneShot(const std::shared_ptr<SoundConfig>& config, const std::shared_ptr<engine::AudioClip>& clip,
                     engine::AudioSource& source);
    static void PlaySingle(const SoundConfig& config, const std::shared_ptr<engine::AudioClip>& clip,
                           engine::AudioSource& source);

    std::map<std::string, AudioSourceMapping, std::less<>> _audioSourceMap;
    // Keyed by address, checked against the weak handle: configs come and go
    // with the scenes' databases, and a new one may reuse an old address.
    std::map<const SoundConfig*, LastPlay> _soundConfigLastPlayed;
};

}  // namespace lexiburst
