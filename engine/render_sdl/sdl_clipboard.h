#pragma once

namespace engine {

// Points the engine's clipboard at SDL's, which is the desktop's while SDL's
// video runs.
void InstallSdlClipboard();

}  // namespace engine
