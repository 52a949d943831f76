#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/touch.h"
#include "engine/math/vector.h"

namespace engine {

// One touch a script verb makes: frameOffset frames after the verb's frame,
// at a screen pixel (origin bottom-left).
struct ScriptTouch {
    long long frameOffset = 0;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 screenPosition;
};

// A verb the program adds to the script language, for what only it can
// place: board cells, widgets by name.
struct ScriptVerb {
    // Checks the words after the verb when the script is read; empty when
    // they are fine, else the problem.
    std::function<std::string(const std::vector<std::string>& arguments)> check;
    // Runs in the input step of the verb's frame and returns its touches; a
    // problem set in `error` stops the script.
    std::function<std::vector<ScriptTouch>(const std::vector<std::string>& arguments, std::string& error)> run;
};

// Scripted input for tests and for `lexiburst --script FILE`: a text file of
// input events, each at a frame.
//
//   # a drag with one finger; frames count from 1, the first frame after
//   # the script is loaded
//   1 down 0 540 960          finger 0 touches at x 540, y 960 (reference
//   2 move 0 560 960          units of a 1080 x 1920 screen, origin top-left)
//   3 up 0 560 960            lifts (the position may be left out)
//   4 cancel 0                lost to the system (no click)
//   5 key escape              a key pressed this frame, released the next
//   5 keydown return          or its two halves on their own
//   6 keyup return
//   7 text hello world        characters typed (the rest of the line)
//   8 wait-for Board ready    waits for a log line holding "Board ready"
//   1 up 0                    frames after a wait count from the frame the
//                             wait ended in
//
// One event per line; blank lines and lines starting with "#" are skipped;
// a leading byte-order mark is ignored. Frames never go back (between two
// waits). Numbers use "." for decimals. A finger goes down before it moves
// or lifts, and has at most one event per frame. Each event reaches the game
// in frame step 1 of its frame.
//
// Positions are converted to the screen when they are delivered, with the
// scale of the game's reference canvas (ReferenceResolution), so a script
// lands on the same widgets at any window size.
//
// A wait-for ends at the first log line holding its text that was logged
// after the line that ended the wait before it (or after the script was
// loaded). Verbs the program registers (RegisterVerb) take the rest of the
// line as words.
struct InputScript {
    // Reads and installs the script, replacing any loaded before. Returns an
    // empty text on success, else "<file>:<line>: <problem>" (or why the file
    // cannot be read); a script with an error installs nothing.
    static std::string LoadFile(const std::filesystem::path& path);
    static std::string Load(std::string_view text, std::string_view sourceName = "script");

    // Verbs must be registered before the script that uses them is loaded;
    // a later registration of the same name replaces the earlier.
    static void RegisterVerb(const std::string& name, ScriptVerb verb);

    static bool IsLoaded();
    // Every event of the loaded script has been delivered.
    static bool IsFinished();
    // The script has reached a wait-for whose line has not come yet.
    static bool IsWaiting();
    // When IsWaiting: "<file>:<line>: still waiting for a log line holding
    // \"<text>\"", the wait the script is stuck on; else empty.
    static std::string StuckWait();
    // A verb failed while the script ran: "<file>:<line>: <problem>", also
    // logged as an error; nothing more of the script is delivered.
    static const std::string& RunError();
    static void Unload();
};

}  // namespace engine
