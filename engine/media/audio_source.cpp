/*
 * Simulates playback as two flags and a clock that Update moves forward. Play, Stop and the end of
 * a clip set the clock back to zero, while Pause keeps it.
 */
#include "engine/media/audio_source.h"

#include <cmath>

#include "engine/core/time.h"

namespace engine {

void AudioSource::Play() {
    if (!clip) return;
    _playing = true;
    _paused = false;
    _time = 0.0f;
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _time = 0.0f;
}

void AudioSource::Pause() {
    if (_playing) _paused = true;
}

void AudioSource::UnPause() { _paused = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float) {
    if (!oneShot) return;
    ++_oneShots;
    _lastOneShot = std::move(oneShot);
}

// Starts the source at its first enabling only; enabling it again later stays silent until Play is
// called.
void AudioSource::OnEnable() {
    if (playOnAwake && !_playedOnAwake) {
        _playedOnAwake = true;
        Play();
    }
}

void AudioSource::OnDisable() {
    // A source on an inactive object falls silent, as a player's would.
    Stop();
}

void AudioSource::Update() {
    if (!_playing || _paused) return;
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
    // A negative pitch counts as 0, so time stands still instead of running backwards.
    _time += dt * (pitch > 0.0f ? pitch : 0.0f);
    const float length = clip ? clip->length : 0.0f;
    if (length <= 0.0f || _time < length) return;
    if (loop) {
        // Keeps the overshoot: 5.5 seconds into a 2 second clip continues at 1.5.
        _time = std::fmod(_time, length);
    } else {
        _playing = false;
        _time = 0.0f;
    }
}

}  // namespace engine
