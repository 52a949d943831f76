#pragma once

#include <memory>
#include <string>

#include "app/app_options.h"
#include "engine/render_sdl/sdl_renderer.h"

namespace lexiburst::app {

// A window when a display is there and the run is not headless; otherwise
// an off-screen picture when a screenshot is asked for; otherwise nothing
// (the game runs headless). Null with error set only when a screenshot was
// asked for and nothing can draw it.
std::unique_ptr<engine::SdlRenderer> OpenDesktopRenderer(const AppOptions& options, std::string& error);

}  // namespace lexiburst::app
