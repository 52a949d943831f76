#pragma once

#include <functional>
#include <string>

namespace lexiburst::app {

// Keeps the frame being drawn for the file given; empty when it will be
// kept, else why it cannot be (see ScriptedScreenshots).
using ScreenshotRequest = std::function<std::string(const std::string& file)>;
// Gives the screen a new size in pixels; empty when done, else why not.
using ResizeRequest = std::function<std::string(int width, int height)>;

// The script verbs only the game can place (see README):
//   N trace r,c r,c ...   a drag through those board cells' centres, as the
//                         board lays them out at frame N: down on the first,
//                         held a frame, then one cell a frame, released on
//                         the last; a cell not on the board is an error of
//                         that line.
//   N tap NAME            a touch down and up on the centre of the one
//                         active UI object of that name.
//   N hint NAME [ANCHOR]  raises a first-time hint on the one active UI
//                         object of that name, with the hand pointing from
//                         ANCHOR (TopLeft ... BottomRight) or without one,
//                         as the features that surface new buttons will.
//   N screenshot FILE     a PNG of frame N, as drawn, written to FILE; with
//                         no request given (nothing draws) an error of
//                         that line.
//   N resize WxH          the window (or, with nothing drawn, the screen)
//                         takes that size in frame N; with no request
//                         given, or one that fails, an error of that line.
void RegisterScriptVerbs(ScreenshotRequest screenshot = nullptr, ResizeRequest resize = nullptr);

}  // namespace lexiburst::app
