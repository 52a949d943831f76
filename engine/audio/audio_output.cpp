/*
 * Holds the state all sound passes through: one back-end, the registered sources and the voice
 * counter. Sources register themselves and take voice ids here, then talk to the back-end
 * directly. Restarts and gain changes travel the other way, from here to each source.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/reset_registry.h"

namespace engine {

namespace {

struct OutputState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    // Not owned: a source must unregister before it dies.
    std::vector<AudioSource*> sources;
    // Counted up before use, so the first id is 1 and 0 can mean no voice. A reset leaves the
    // counter alone, which keeps old ids from coming back.
    AudioVoiceId lastVoice = 0;
};

OutputState& State() {
    static OutputState state;
    return state;
}

const bool kReset = ResetRegistry::Register([] {
    State().sources.clear();
    State().backend = std::make_unique<NullAudioBackend>();
});

}  // namespace

void AudioOutput::SetBackend(std::unique_ptr<AudioBackend> backend) {
    (void)kReset;
    // The old one goes first: a device is closed before another opens it.
    State().backend.reset();
    // The back-end is never left null, so Backend can dereference it unchecked.
    State().backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

AudioBackend& AudioOutput::Backend() { return *State().backend; }

AudioVoiceId AudioOutput::NextVoiceId() { return ++State().lastVoice; }

void AudioOutput::Restart() {
    // A copy: stopping runs no hooks, but keep the walk safe all the same.
    const std::vector<AudioSource*> sources = State().sources;
    // Sources stop while the old output is still open, and they stay stopped if reopening fails.
    for (AudioSource* source : sources) source->Stop();
    const std::string error = Backend().Restart();
    if (!error.empty()) throw std::runtime_error("[Audio] Cannot reopen the audio output: " + error);
}

void AudioOutput::RefreshGains() {
    for (AudioSource* source : State().sources) source->RefreshGains();
}

void AudioOutput::Register(AudioSource* source) {
    auto& sources = State().sources;
    // Registering twice has no further effect, so each source is visited once per walk.
    if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

void AudioOutput::Unregister(AudioSource* source) {
    auto& sources = State().sources;
    sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
}

}  // namespace engine
