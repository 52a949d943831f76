#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

class AudioSource;

// The program's one sound output: the back-end every source plays through
// (sounds are off until one is set), and the sources that are alive, so that
// a mixer change or a restart reaches what is playing. Main thread only.
struct AudioOutput {
    // Takes the back-end; none turns sounds off. The old one is closed.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& Backend();
    // The back-end as its own type, when it is one; for tests.
    template <typename T>
    static T* BackendAs() {
        return dynamic_cast<T*>(&Backend());
    }

    static AudioVoiceId NextVoiceId();

    // Stops every source, then closes and reopens the output. Throws
    // std::runtime_error with the back-end's reason when it cannot reopen.
    static void Restart();

    // Sends every playing sound its gain again, after a mixer change.
    static void RefreshGains();

    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
};

}  // namespace engine
