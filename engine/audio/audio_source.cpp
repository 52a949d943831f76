/*
 * Plays a clip of its own plus overlapping one-shots, each as a voice on the shared back-end.
 * Starting a voice fixes its id and gain; from then on Update keeps time, drops finished voices
 * and resends gains that changed. The back-end does not report endings to the source, so what
 * counts as playing rests on this clock alone.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

AudioSource::~AudioSource() {
    if (_registered) AudioOutput::Unregister(this);
}

float AudioSource::GainFor(float scale) const {
    // Muting only brings the gain to 0; the voice and the clock run on, so unmuting picks the
    // sound up midway.
    if (mute) return 0.0f;
    const float groupGain = outputAudioMixerGroup ? outputAudioMixerGroup->Gain() : 1.0f;
    // Negative volume or scale counts as 0. Volume 0.5, scale 0.5 and a group gain of 0.1 give
    // 0.025.
    return std::max(0.0f, volume) * std::max(0.0f, scale) * groupGain;
}

AudioSource::Voice AudioSource::StartVoice(const std::shared_ptr<AudioClip>& played, float scale, bool looping) {
    Voice voice;
    voice.id = AudioOutput::NextVoiceId();
    voice.scale = scale;
    // Remembered so that RefreshGains can tell whether the back-end needs a new value.
    voice.sentGain = GainFor(scale);
    voice.remaining = played->length;
    AudioVoiceStart start;
    start.voice = voice.id;
    start.clip = played;
    start.gain = voice.sentGain;
    start.loop = looping;
    start.source = sceneObject() ? sceneObject()->name() : std::string();
    start.group = outputAudioMixerGroup ? outputAudioMixerGroup->name : std::string();
    AudioOutput::Backend().Play(start);
    return voice;
}

void AudioSource::StopVoices() {
    if (_main.id) AudioOutput::Backend().Stop(_main.id);
    _main = {};
    for (const Voice& voice : _oneShots) AudioOutput::Backend().Stop(voice.id);
    _oneShots.clear();
}

void AudioSource::Play() {
    // Only the source's own voice is replaced; one-shots sound on.
    if (_main.id) AudioOutput::Backend().Stop(_main.id);
    _main = {};
    if (!clip) return;
    _playing = true;
    _paused = false;
    _time = 0.0f;
    _main = StartVoice(clip, 1.0f, loop);
}

void AudioSource::Stop() {
    StopVoices();
    _playing = false;
    _paused = false;
    _time = 0.0f;
}

void AudioSource::Pause() {
    if (!_playing || _paused) return;
    _paused = true;
    // The pause goes to the source's own voice and not to the one-shots.
    if (_main.id) AudioOutput::Backend().SetPaused(_main.id, true);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    if (_main.id) AudioOutput::Backend().SetPaused(_main.id, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    _oneShots.push_back(StartVoice(oneShot, volumeScale, false));
}

void AudioSource::RefreshGains() {
    auto refresh = [this](Voice& voice) {
        const float gain = GainFor(voice.scale);
        // Update calls this every time, so unchanged gains are not sent again.
        if (gain == voice.sentGain) return;
        voice.sentGain = gain;
        AudioOutput::Backend().SetGain(voice.id, gain);
    };
    if (_main.id) refresh(_main);
    for (Voice& voice : _oneShots) refresh(voice);
}

void AudioSource::Awake() {
    _registered = true;
    AudioOutput::Register(this);
}

void AudioSource::OnEnable() {
    // Happens once in the source's life: disabling and enabling it again does not restart the
    // clip.
    if (playOnAwake && !_playedOnAwake) {
        _playedOnAwake = true;
        Play();
    }
}

void AudioSource::OnDisable() {
    // A source on an inactive object falls silent, as a player's would.
    Stop();
}

void AudioSource::OnDestroy() {
    if (_registered) AudioOutput::Unregister(this);
    // Cleared so the destructor does not unregister a second time.
    _registered = false;
}

void AudioSource::Update() {
    // One-shots end on the real clock, as the back-end plays them.
    const double realDelta = Time::unscaledDeltaTime;
    std::erase_if(_oneShots, [realDelta](Voice& voice) {
        voice.remaining -= realDelta;
        return voice.remaining <= 0.0;
    });
    // Public fields such as volume and mute can change without a call, so they are picked up here,
    // and before the return below so that a paused source follows them too.
    RefreshGains();
    if (!_playing || _paused) return;
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
    // A pitch of 0 or less holds the clock still.
    _time += dt * (pitch > 0.0f ? pitch : 0.0f);
    const float length = clip ? clip->length : 0.0f;
    if (length <= 0.0f || _time < length) return;
    if (loop) {
        // The remainder copes with a step longer than the clip: at length 2, a time of 5.5 becomes
        // 1.5.
        _time = std::fmod(_time, length);
    } else {
        _playing = false;
        _time = 0.0f;
        _main = {};
    }
}

}  // namespace engine
