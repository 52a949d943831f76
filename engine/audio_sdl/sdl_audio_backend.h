#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer on the default device (or the driver named by
// SDL_AUDIODRIVER, such as "disk"). Each voice takes a free mixer channel; a
// sound that finds none is dropped. Clips are converted to the device's
// format once, on their first play.
class SdlAudioBackend : public AudioBackend {
public:
    // The open output, or none with the reason.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    // Lets the last short sounds finish (for a moment at most), then closes.
    ~SdlAudioBackend() override;

    std::string Name() const override { return "SDL_mixer"; }
    void Play(const AudioVoiceStart& start) override;
    void Stop(AudioVoiceId voice) override;
    void SetGain(AudioVoiceId voice, float gain) override;
    void SetPaused(AudioVoiceId voice, bool paused) override;
    std::string Restart() override;

private:
    struct CachedChunk {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        AudioVoiceId voice = 0;
        bool loop = false;
    };

    SdlAudioBackend() = default;
    std::string OpenDevice();
    void CloseDevice();
    void DrainShortSounds();
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    // The channel still playing this voice, or -1.
    int ChannelOf(AudioVoiceId voice) const;

    bool _open = false;
    int _frequency = 0;
    unsigned short _format = 0;
    int _channels = 0;
    std::vector<Channel> _mixerChannels;
    std::map<const AudioClip*, CachedChunk> _chunks;
};

}  // namespace engine
