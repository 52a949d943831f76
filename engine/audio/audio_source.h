#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/behaviour.h"

namespace engine {

// Plays clips through the program's audio output (AudioOutput). One clip at
// a time plays as the source's own (Play replaces the one before); one-shots
// overlap it and each other. What is heard is volume × the one-shot's scale
// × the gains of the output group and the groups above it.
//
// The source keeps its own account of time: it reports isPlaying until its
// clip's length has passed (in scaled time, unless ignoreTimeScale), and a
// clip that is not looping then stops.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
    float volume = 1.0f;
    float pitch = 1.0f;  // speeds the source's clock; the back-ends play at the clip's own rate
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreTimeScale = false;

    ~AudioSource() override;

    void Play();
    // Ends the source's clip and its one-shots.
    void Stop();
    void Pause();
    void UnPause();
    // Fire-and-forget sound on this source; the current clip keeps playing.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _paused; }
    float time() const { return _time; }
    std::string clipName() const { return clip ? clip->name : std::string(); }

    // Sends the gain of each sound still playing when it has changed.
    void RefreshGains();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Voice {
        AudioVoiceId id = 0;
        float scale = 1.0f;
        float sentGain = 0.0f;
        double remaining = 0.0;  // one-shots: real seconds left; 0 or less for unknown
    };

    float GainFor(float scale) const;
    Voice StartVoice(const std::shared_ptr<AudioClip>& played, float scale, bool looping);
    void StopVoices();

    bool _playing = false;
    bool _paused = false;
    bool _playedOnAwake = false;
    bool _registered = false;
    float _time = 0.0f;
    Voice _main;  // id 0 while the source's own clip is silent
    std::vector<Voice> _oneShots;
};

}  // namespace engine
