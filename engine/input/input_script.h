#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Scripted input for tests and for `lexiburst --script FILE`: a text file of
// input events, each at a frame.
//
//   # a drag with one finger; frames count from 1, the first frame after
//   # the script is loaded
//   1 down 0 540 960          finger 0 touches at x 540, y 960 (pixels,
//   2 move 0 560 960          origin bottom-left)
//   3 up 0 560 960            lifts (the position may be left out)
//   4 cancel 0                lost to the system (no click)
//   5 key escape              a key pressed this frame, released the next
//   5 keydown return          or its two halves on their own
//   6 keyup return
//   7 text hello world        characters typed (the rest of the line)
//
// One event per line; blank lines and lines starting with "#" are skipped.
// Frames never go back. Numbers use "." for decimals. A finger goes down
// before it moves or lifts, and has at most one event per frame. Each event
// reaches the game in frame step 1 of its frame, through InputFeed.
struct InputScript {
    // Reads and installs the script, replacing any loaded before. Returns an
    // empty text on success, else "<file>:<line>: <problem>" (or why the file
    // cannot be read); a script with an error installs nothing.
    static std::string LoadFile(const std::filesystem::path& path);
    static std::string Load(std::string_view text, std::string_view sourceName = "script");

    static bool IsLoaded();
    // Every event of the loaded script has been delivered.
    static bool IsFinished();
    static void Unload();

    // Feeds the events of the current frame; Input::RunFrameStep calls it.
    static void DeliverFrame();
};

}  // namespace engine
