/*
 * A single path, _pending, links Request to SaveTaken; while it is set, any further request is
 * refused.
 */
#include "app/scripted_screenshots.h"

#include "engine/core/log.h"
#include "engine/render_sdl/sdl_renderer.h"

namespace lexiburst::app {

std::string ScriptedScreenshots::Request(const std::filesystem::path& file) {
    if (!_renderer) return "screenshot needs the frames drawn: run in a window, or with --screenshot";
    if (!_pending.empty()) return "one screenshot a frame; " + _pending.string() + " is this frame's already";
    _pending = file;
    _renderer->CaptureNextFrame();
    return {};
}

std::string ScriptedScreenshots::SaveTaken() {
    if (_pending.empty()) return {};
    // Emptied before the save, so a failed write still leaves room for the next request. A set
    // path also means _renderer isn't null.
    const std::filesystem::path file = std::move(_pending);
    _pending.clear();
    std::string error;
    if (!_renderer->SaveCapture(file, error)) return error;
    engine::Log::Info("[Script] Screenshot " + file.string());
    return {};
}

}  // namespace lexiburst::app
