#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector.h"

namespace engine {

// This frame's input, as read by game code. It changes only in frame step 1:
// what the back-ends and scripts fed since the last frame is applied, and
// the pointers are routed to the UI (EventSystem). A touch that ended or was
// cancelled is reported for one frame, then removed; a held finger that did
// not move reads Stationary.
struct Input {
    static int touchCount();
    // Throws std::out_of_range for an index outside [0, touchCount()).
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Characters typed this frame, as UTF-8; backspace reads "\b", return and
    // keypad enter read "\n".
    static const std::string& inputString();

    static bool mousePresent();
    static Vector2 mousePosition();
    // 0 is the primary button, 1 the secondary, 2 the middle one.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();

    // Registers the input step with the frame loop; repeated calls do
    // nothing. Feeding input, loading a script and creating a canvas call it.
    static void Install();
    // The input step itself: run the feeders, apply what was fed, then route
    // pointers.
    static void RunFrameStep();
    // A source of input that feeds from inside the input step (the script
    // runner), so that what it feeds for frame N is applied in frame N. Kept
    // for the whole run, like the frame loop's pollers.
    static void AddFeeder(std::function<void()> feed);
};

// Where back-ends, scripts and tests put input, on the main thread. Events
// wait in order and are applied at the next frame's input step. A finger or
// key takes at most one change of state per frame (moves of one finger in a
// row merge), so a tap fed all at once still reads Began in one frame and
// Ended in the next.
//
// A back-end that feeds from its own frame-step-1 poller calls
// Input::Install() before registering that poller, so that its events are
// applied in the same frame and the frame loop's poller list is never grown
// while the loop runs through it.
struct InputFeed {
    // Began for a finger already down moves it; Moved or Stationary for a
    // finger that is not down puts it down; Ended or Canceled for a finger that
    // is not down is dropped.
    static void Touch(int fingerId, TouchPhase phase, Vector2 position);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Typed characters, UTF-8.
    static void Text(std::string_view utf8);
    static void MouseMove(Vector2 position);
    static void MouseButton(int button, bool down);
    static void MouseScroll(Vector2 delta);
    static std::size_t PendingCount();
};

}  // namespace engine
