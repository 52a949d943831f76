/*
 * Routes sound configs to audio sources and keeps the mute state of each output. Initialise turns
 * the authored mappings into a map by identifier, which playing, stopping and muting all look up.
 * It also records the mixer's volumes, and it must do so before Start applies the stored mutes, or
 * the muted level would be taken for the default. The stored setting is the only record of a mute;
 * the mixer parameter just follows it.
 */
#include "presentation/audio/audio_manager.h"

#include "engine/core/time.h"
#include "foundation/settings/stored_settings_service.h"

namespace lexiburst {

void AudioManager::Initialise() {
    _audioSourceMap.clear();
    // Copied on purpose: defaultVolume is filled in on the copy that goes into the map, and the
    // authored list stays as it was.
    for (AudioSourceMapping mapping : audioSourceMappings) {
        if (!mapping.source || !mapping.mixerGroup || mapping.identifier.empty()) continue;
        float current = 0.0f;
        // If the mixer lacks the parameter, the mapping keeps the default volume it came with.
        if (gameMixer && gameMixer->GetFloat(mapping.mixerVolumeKey, current)) mapping.defaultVolume = current;
        mapping.source->outputAudioMixerGroup = mapping.mixerGroup;
        _audioSourceMap.insert_or_assign(mapping.identifier, mapping);
    }
}

void AudioManager::Start() {
    for (const auto& [identifier, mapping] : _audioSourceMap)
        ApplyMute(mapping, StoredSettingsService::GetBool(MuteKey(mapping), false));
}

const AudioSourceMapping* AudioManager::FindMapping(std::string_view identifier) const {
    const auto found = _audioSourceMap.find(identifier);
    return found == _audioSourceMap.end() ? nullptr : &found->second;
}

void AudioManager::Play(const std::shared_ptr<SoundConfig>& config) {
    if (!config) return;
    const auto clip = config->GetPlayableClip();
    if (!clip || config->outputIdentifier.empty()) return;
    const AudioSourceMapping* mapping = FindMapping(config->outputIdentifier);
    engine::AudioSource* source = mapping ? mapping->source.Get() : nullptr;
    if (!source) return;
    if (config->playbackMode == SoundPlaybackMode::Single)
        PlaySingle(*config, clip, *source);
    else
        PlayOneShot(config, clip, *source);
}

void AudioManager::PlayOneShot(const std::shared_ptr<SoundConfig>& config,
                               const std::shared_ptr<engine::AudioClip>& clip, engine::AudioSource& source) {
    const double now = engine::Time::unscaledTime;
    const auto last = _soundConfigLastPlayed.find(config.get());
    // Example: with a debounceTime of 0.25 and a last play at 5.0, a request at 5.125 is dropped
    // and one at 5.25 plays. A dropped request does not update the time, so rapid repeats still
    // sound once per interval. A debounceTime of 0 drops nothing.
    if (last != _soundConfigLastPlayed.end() && last->second.config.lock() == config &&
        now - last->second.unscaledTime < config->debounceTime)
        return;
    source.PlayOneShot(clip, config->volume);
    // Sweeps out configs that no longer exist, so the map does not grow as scenes come and go.
    std::erase_if(_soundConfigLastPlayed, [](const auto& entry) { return entry.second.config.expired(); });
    _soundConfigLastPlayed[config.get()] = LastPlay{config, now};
}

void AudioManager::PlaySingle(const SoundConfig& config, const std::shared_ptr<engine::AudioClip>& clip,
                              engine::AudioSource& source) {
    source.Stop();
    source.clip = clip;
    source.volume = config.volume;
    source.loop = config.loop;
    source.Play();
}

void AudioManager::StopSoundConfigPlaying(const std::shared_ptr<SoundConfig>& config) {
    if (!config) return;
    const AudioSourceMapping* mapping = FindMapping(config->outputIdentifier);
    // The config only selects the output: whatever its source is playing is stopped, even if
    // another config started it.
    if (mapping && mapping->source) mapping->source->Stop();
}

std::string AudioManager::MuteKey(const AudioSourceMapping& mapping) {
    // Built from the group's name, so two identifiers routed to one group share a stored choice.
    // Initialise admits no mapping without a group, which makes the dereference valid.
    return std::string(MuteKeyPrefix) + mapping.mixerGroup->name;
}

void AudioManager::ApplyMute(const AudioSourceMapping& mapping, bool muted) {
    if (gameMixer) gameMixer->SetFloat(mapping.mixerVolumeKey, muted ? MutedVolume : mapping.defaultVolume);
}

bool AudioManager::ToggleAudioMixerGroup(std::string_view identifier) {
    // Without this test an unknown identifier would read as unmuted and be reported as newly
    // muted, although nothing had changed.
    if (!FindMapping(identifier)) return false;
    const bool muted = !GetAudioMixerGroupMuted(identifier);
    SetAudioMixerGroupMuted(identifier, muted);
    return muted;
}

bool AudioManager::GetAudioMixerGroupMuted(std::string_view identifier) const {
    const AudioSourceMapping* mapping = FindMapping(identifier);
    return mapping && StoredSettingsService::GetBool(MuteKey(*mapping), false);
}

void AudioManager::SetAudioMixerGroupMuted(std::string_view identifier, bool muted) {
    const AudioSourceMapping* mapping = FindMapping(identifier);
    if (!mapping) return;
    StoredSettingsService::SetBool(MuteKey(*mapping), muted);
    ApplyMute(*mapping, muted);
}

}  // namespace lexiburst
