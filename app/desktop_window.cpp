/*
 * Picks how the game draws by trying a window first, then an off-screen surface, then nothing. A
 * failed window is only a warning, and the choice falls through to the screenshot case; error is
 * filled only when the off-screen surface cannot be opened.
 */
#include "app/desktop_window.h"

#include <cstdlib>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace lexiburst::app {

namespace {

// A variable that is set but empty counts as no display, so either name needs a non-empty value.
bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

std::string ScreenSize() {
    return std::to_string(engine::Screen::width) + "x" + std::to_string(engine::Screen::height);
}

}  // namespace

std::unique_ptr<engine::SdlRenderer> OpenDesktopRenderer(const AppOptions& options, std::string& error) {
    engine::SdlRendererOptions size;
    size.width = options.windowWidth;
    size.height = options.windowHeight;
    if (!options.headless && !DisplayAvailable()) engine::Log::Warning("[Window] No display; running headless");
    if (!options.headless && DisplayAvailable()) {
        std::string why;
        if (auto window = engine::SdlRenderer::OpenWindow(size, why)) {
            engine::Log::Info("[Window] Drawing in a window of " + ScreenSize());
            return window;
        }
        engine::Log::Warning("[Window] No window: " + why);
    }
    // Reached by headless runs, by runs without a display and after a window failed to open. With
    // no screenshot wanted, null comes back with error untouched, which tells the caller to go on
    // without drawing.
    if (options.screenshotFile.empty()) return nullptr;
    std::string why;
    auto offscreen = engine::SdlRenderer::OpenOffscreen(size, why);
    if (offscreen)
        engine::Log::Info("[Window] Drawing off-screen at " + ScreenSize());
    else
        error = "cannot draw the screenshot: " + why;
    return offscreen;
}

}  // namespace lexiburst::app
