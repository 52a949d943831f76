#pragma once

namespace lexiburst {

// Closes the device's audio output and opens it again (after an ad has held
// it, say); a failure is logged and the game goes on.
struct ResetAudioSettingsCmd {
    static void Execute();
};

}  // namespace lexiburst
