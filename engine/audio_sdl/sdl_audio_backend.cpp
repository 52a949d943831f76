/*
 * Plays clips by pairing each voice with a mixer channel and giving it a chunk in the device's
 * format. Play gets the chunk from ChunkFor, which caches by clip address, and records the voice
 * in _mixerChannels; Stop, SetGain and SetPaused find it again through ChannelOf and do nothing
 * once the sound has ended. The chunks belong to the cache and fit only the device they were
 * converted for, so CloseDevice halts all channels, then frees them, and Restart begins with an
 * empty cache.
 */
#include "engine/audio_sdl/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;
constexpr int kMixerChannels = 32;
constexpr auto kDrainLimit = std::chrono::milliseconds(1500);

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// A gain outside 0 to 1 is clamped first. With MIX_MAX_VOLUME at 128, a gain of 0.5 gives 64.
int MixerVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    // An empty string means success. After a failure _open is still false, so destroying the
    // backend here touches no device.
    error = backend->OpenDevice();
    if (!error.empty()) return nullptr;
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!_open) return;
    DrainShortSounds();
    CloseDevice();
}

std::string SdlAudioBackend::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SdlError("SDL audio");
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        // The text is taken before the subsystem is shut down, since later SDL calls may replace
        // it.
        std::string error = SdlError("Mix_OpenAudio");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return error;
    }
    // The device may run at other values than those asked for; ChunkFor converts to the ones
    // reported here.
    Mix_QuerySpec(&_frequency, &_format, &_channels);
    const int channels = Mix_AllocateChannels(kMixerChannels);
    // One slot for each channel the mixer granted, so an index here is also the mixer's channel
    // number.
    _mixerChannels.assign(static_cast<std::size_t>(std::max(channels, 0)), Channel{});
    _open = true;
    return {};
}

void SdlAudioBackend::CloseDevice() {
    // Restart may be called again after a reopen that failed, when there is nothing left to close.
    if (!_open) return;
    Mix_HaltChannel(-1);
    for (auto& [clip, cached] : _chunks) Mix_FreeChunk(cached.chunk);
    _chunks.clear();
    _mixerChannels.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _open = false;
}

// A sound started in the last frames of a run is still heard (or written,
// with the disk driver), but a loop never holds the exit.
void SdlAudioBackend::DrainShortSounds() {
    for (std::size_t c = 0; c < _mixerChannels.size(); ++c)
        if (_mixerChannels[c].loop) Mix_HaltChannel(static_cast<int>(c));
    const auto deadline = std::chrono::steady_clock::now() + kDrainLimit;
    // The mixer counts a paused channel as playing, so a paused or long sound is waited for until
    // the deadline.
    while (Mix_Playing(-1) > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// The cache keeps ownership of the returned chunk. Null means the conversion or an allocation
// failed; nothing is cached then, so the next play tries again.
Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto found = _chunks.find(clip.get());
    if (found != _chunks.end()) {
        // The address alone does not prove it is the same clip. If the earlier clip is gone,
        // lock() gives null, which cannot equal the live clip Play passes in.
        if (found->second.clip.lock() == clip) return found->second.chunk;
        // An old clip's address, now another clip's: the old chunk must not
        // play for it.
        for (std::size_t c = 0; c < _mixerChannels.size(); ++c)
            if (Mix_GetChunk(static_cast<int>(c)) == found->second.chunk) Mix_HaltChannel(static_cast<int>(c));
        Mix_FreeChunk(found->second.chunk);
        _chunks.erase(found);
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels), clip->frequency, _format,
                          static_cast<Uint8>(_channels), _frequency) < 0)
        return nullptr;
    const std::size_t bytes = clip->samples.size() * sizeof(std::int16_t);
    cvt.len = static_cast<int>(bytes);
    // The conversion runs in place and may need room for a larger result: 1000 source bytes with a
    // len_mult of 4 take 4000.
    cvt.buf = static_cast<Uint8*>(SDL_malloc(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1))));
    if (!cvt.buf) return nullptr;
    std::memcpy(cvt.buf, clip->samples.data(), bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    // Built by hand, as Mix_QuickLoad_RAW would, but owning its buffer so
    // Mix_FreeChunk gives it back.
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    chunk->allocated = 1;
    chunk->abuf = cvt.buf;
    // len_cvt holds the converted length only after a conversion; otherwise the source length
    // stands.
    chunk->alen = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : cvt.len);
    chunk->volume = MIX_MAX_VOLUME;
    // The entry holds the clip weakly, so caching does not keep the clip alive.
    _chunks[clip.get()] = CachedChunk{clip, chunk};
    return chunk;
}

// A slot keeps its voice after the sound ends, so the id must match and the channel must still be
// playing.
int SdlAudioBackend::ChannelOf(AudioVoiceId voice) const {
    for (std::size_t c = 0; c < _mixerChannels.size(); ++c) {
        if (_mixerChannels[c].voice == voice && Mix_Playing(static_cast<int>(c))) return static_cast<int>(c);
    }
    return -1;
}

void SdlAudioBackend::Play(const AudioVoiceStart& start) {
    if (!_open || !start.clip || !start.clip->HasSamples()) return;
    Mix_Chunk* chunk = ChunkFor(start.clip);
    if (!chunk) return;
    // The channel is picked here rather than by the mixer, so its volume is
    // set before the first sample plays.
    for (std::size_t c = 0; c < _mixerChannels.size(); ++c) {
        const int channel = static_cast<int>(c);
        if (Mix_Playing(channel)) continue;
        Mix_Volume(channel, MixerVolume(start.gain));
        // -1 loops without end and 0 plays once. The slot is written only after the start
        // succeeds, so a failure leaves the old record in place.
        if (Mix_PlayChannel(channel, chunk, start.loop ? -1 : 0) < 0) return;
        _mixerChannels[c] = Channel{start.voice, start.loop};
        return;
    }
}

void SdlAudioBackend::Stop(AudioVoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudioBackend::SetGain(AudioVoiceId voice, float gain) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(gain));
}

void SdlAudioBackend::SetPaused(AudioVoiceId voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

// Playing sounds are cut off without the drain the destructor does, and their voices are
// forgotten. An empty result means the device is open again.
std::string SdlAudioBackend::Restart() {
    CloseDevice();
    return OpenDevice();
}

}  // namespace engine
