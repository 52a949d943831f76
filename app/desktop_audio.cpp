#include "app/desktop_audio.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include <SDL.h>
#include <dlfcn.h>

#include "engine/audio/audio_output.h"
#include "engine/audio_sdl/sdl_audio_backend.h"
#include "engine/core/log.h"

namespace lexiburst::app {

namespace {

// ALSA's library prints its own complaints straight to stderr (a machine
// without a sound card gets a screenful at every start): they belong in our
// log, at Info, since the one warning below already says what they mean.
extern "C" void LogAlsaMessage(const char* file, int line, const char* function, int err, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::string message = std::string("[Audio] ALSA ") + (file ? file : "?") + ":" + std::to_string(line) + " (" +
                          (function ? function : "?") + ") " + text;
    if (err != 0) message += " (error " + std::to_string(err) + ")";
    engine::Log::Info(message);
}

// SDL loads ALSA when it opens the sound device; the library is loaded here
// first (the same copy SDL then gets) to hand it our handler. Without ALSA
// on the machine there is nothing to quieten.
void RouteAlsaMessagesToTheLog() {
    static const bool routed = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        auto* set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (!set) return false;
        // Kept loaded for the run: ALSA calls the handler until the process ends.
        return set(&LogAlsaMessage) == 0;
    }();
    (void)routed;
}

}  // namespace

void OpenDesktopAudio(const AppOptions& options) {
    std::string reason = "--no-audio";
    if (!options.noAudio) {
        RouteAlsaMessagesToTheLog();
        if (auto backend = engine::SdlAudioBackend::Open(reason)) {
            const char* driver = SDL_GetCurrentAudioDriver();
            engine::Log::Info(std::string("[Audio] Sound through the ") + (driver ? driver : "default") + " driver");
            engine::AudioOutput::SetBackend(std::move(backend));
            return;
        }
    }
    engine::Log::Warning("[Audio] No audio device: sounds are off (" + reason + ")");
    engine::AudioOutput::SetBackend(nullptr);
}

void CloseDesktopAudio() { engine::AudioOutput::SetBackend(nullptr); }

}  // namespace lexiburst::app
