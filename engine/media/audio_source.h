#pragma once

#include <memory>
#include <string>

#include "engine/scene/behaviour.h"

namespace engine {

// A sound asset as far as game code cares: a name and a length. A length of
// 0 means unknown; such a clip plays until stopped.
struct AudioClip {
    std::string name;
    float length = 0.0f;
};

// Holds the state of a playing sound; no audio is produced. Time advances in
// scaled time while playing, and a clip that is not looping stops at its end.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreTimeScale = false;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Fire-and-forget sound on this source; the current clip keeps playing.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _paused; }
    float time() const { return _time; }
    std::string clipName() const { return clip ? clip->name : std::string(); }

    int oneShotCount() const { return _oneShots; }
    const std::shared_ptr<AudioClip>& lastOneShot() const { return _lastOneShot; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    bool _playing = false;
    bool _paused = false;
    bool _playedOnAwake = false;
    float _time = 0.0f;
    int _oneShots = 0;
    std::shared_ptr<AudioClip> _lastOneShot;
};

}  // namespace engine
