#pragma once

namespace engine {

// Makes SDL2_image the engine's image decoder (see ImageDecoder). Decoding
// needs no display, so the game installs it headless too.
void InstallSdlImageDecoder();

}  // namespace engine
