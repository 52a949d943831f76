/*
 * Restarts the audio output and turns a standard exception into a log entry, so callers need no
 * handler.
 */
#include "presentation/audio/reset_audio_settings_cmd.h"

#include <exception>

#include "engine/audio/audio_output.h"
#include "engine/core/log.h"

namespace lexiburst {

void ResetAudioSettingsCmd::Execute() {
    try {
        engine::AudioOutput::Restart();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "ResetAudioSettingsCmd");
    }
}

}  // namespace lexiburst
