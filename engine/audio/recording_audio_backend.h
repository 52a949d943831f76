#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// Keeps a list of what it was asked to do, for tests: which clip played on
// which source and group, at what gain and whether it loops; which voices
// stopped or changed gain; how often the output restarted.
class RecordingAudioBackend : public AudioBackend {
public:
    struct GainChange {
        AudioVoiceId voice = 0;
        float gain = 0.0f;
    };

    std::vector<AudioVoiceStart> plays;
    std::vector<AudioVoiceId> stops;
    std::vector<GainChange> gainChanges;
    int restarts = 0;
    // Set to make the next restart fail with this reason.
    std::string restartError;

    std::string Name() const override { return "recording"; }
    void Play(const AudioVoiceStart& start) override { plays.push_back(start); }
    void Stop(AudioVoiceId voice) override { stops.push_back(voice); }
    void SetGain(AudioVoiceId voice, float gain) override { gainChanges.push_back({voice, gain}); }
    void SetPaused(AudioVoiceId, bool) override {}
    std::string Restart() override {
        ++restarts;
        return restartError;
    }

    // The clip names of every play, in order.
    std::vector<std::string> PlayedClips() const {
        std::vector<std::string> names;
        for (const auto& play : plays) names.push_back(play.clip ? play.clip->name : std::string());
        return names;
    }

    // The gain last given to a voice: its start gain or its latest change.
    float GainOf(AudioVoiceId voice) const {
        float gain = 0.0f;
        for (const auto& play : plays)
            if (play.voice == voice) gain = play.gain;
        for (const auto& change : gainChanges)
            if (change.voice == voice) gain = change.gain;
        return gain;
    }
};

}  // namespace engine
