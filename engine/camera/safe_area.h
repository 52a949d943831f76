#pragma once

#include "engine/math/rect.h"

namespace engine {

// The part of the screen not covered by notches and rounded corners, in
// pixels from the bottom-left. The whole screen unless a platform sets it.
struct SafeArea {
    static Rect Get();
    static void Set(Rect area);
    static void Clear();
};

}  // namespace engine
