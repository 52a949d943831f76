#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render_sdl/sdl_renderer.h"

// The app's drawing tests draw the 1080 x 1920 reference screen at a quarter
// of its size, off-screen, and count the pixels of a box they name in
// reference units around the screen's centre.
namespace lexiburst::test {

// A 270 x 480 off-screen renderer, attached, with the packed art readable;
// none, and the reason in `error`, when it cannot be opened.
std::unique_ptr<engine::SdlRenderer> OpenQuarterScaleRenderer(std::string& error);

// Each pixel of the box in the picture saved at `file`, as red, green and
// blue from 0 to 255. False when the picture cannot be read.
bool VisitQuarterScalePixels(const std::filesystem::path& file, float left, float bottom, float right, float top,
                             const std::function<void(int r, int g, int b)>& visit);

}  // namespace lexiburst::test
