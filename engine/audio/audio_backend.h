#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

// Names one sound started on a back-end, for as long as it plays. Never
// reused, so a late call about a finished sound cannot reach a newer one.
using AudioVoiceId = std::uint64_t;

struct AudioVoiceStart {
    AudioVoiceId voice = 0;
    std::shared_ptr<const AudioClip> clip;
    float gain = 1.0f;   // linear: source volume × one-shot scale × group gains
    bool loop = false;
    std::string source;  // the source's object name, for logs and tests
    std::string group;   // the mixer group it plays into; empty for none
};

// Where the engine's sounds go. Sources and the mixer speak only to this, on
// the main thread; a back-end owns whatever device or thread it needs.
// Calls about a voice that has ended are ignored.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string Name() const = 0;
    virtual void Play(const AudioVoiceStart& start) = 0;
    virtual void Stop(AudioVoiceId voice) = 0;
    virtual void SetGain(AudioVoiceId voice, float gain) = 0;
    virtual void SetPaused(AudioVoiceId voice, bool paused) = 0;
    // Closes the output and opens it again; every voice ends. Empty on
    // success, else why the output could not be opened again.
    virtual std::string Restart() = 0;
};

// Sounds are off: everything is accepted and nothing is heard.
class NullAudioBackend : public AudioBackend {
public:
    std::string Name() const override { return "none"; }
    void Play(const AudioVoiceStart&) override {}
    void Stop(AudioVoiceId) override {}
    void SetGain(AudioVoiceId, float) override {}
    void SetPaused(AudioVoiceId, bool) override {}
    std::string Restart() override { return {}; }
};

}  // namespace engine
