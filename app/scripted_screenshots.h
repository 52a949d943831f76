#pragma once

#include <filesystem>
#include <string>

namespace engine {
class SdlRenderer;
}

namespace lexiburst::app {

// The pictures a script asks for with its screenshot verb: Request keeps the
// frame being drawn (the verb runs in the frame's input step, the drawing
// comes later in the same frame) and SaveTaken, once the frame is drawn,
// writes it where the script said. One picture a frame.
class ScriptedScreenshots {
public:
    // Null when nothing draws (a headless run without --screenshot).
    explicit ScriptedScreenshots(engine::SdlRenderer* renderer) : _renderer(renderer) {}

    // Empty when the frame will be kept, else why not.
    std::string Request(const std::filesystem::path& file);
    // After the frame: writes the kept picture, if one was asked for. Empty
    // on success (or with nothing asked), else the problem.
    std::string SaveTaken();

private:
    engine::SdlRenderer* _renderer;
    std::filesystem::path _pending;
};

}  // namespace lexiburst::app
