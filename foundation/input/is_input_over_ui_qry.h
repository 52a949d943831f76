#pragma once

namespace lexiburst {

// Whether the pointer is over a UI element: the default pointer (the mouse),
// or else any finger down this frame. False while the UI event system is off.
struct IsInputOverUiQry {
    static bool Execute();
};

}  // namespace lexiburst
