#include "app/desktop_audio.h"

#include <SDL.h>

#include "engine/audio/audio_output.h"
#include "engine/audio_sdl/sdl_audio_backend.h"
#include "engine/core/log.h"

namespace lexiburst::app {

void OpenDesktopAudio(const AppOptions& options) {
    std::string reason = "--no-audio";
    if (!options.noAudio) {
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
