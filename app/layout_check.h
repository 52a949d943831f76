#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/rect.h"

namespace engine {
class SceneObject;
}

namespace lexiburst::app {

// One element of a screen as it is laid out: its box in screen pixels, from
// the bottom-left corner.
struct LaidOutBox {
    std::string name;
    engine::Rect box;
};

// What an object and its active children draw, as one box: every visible
// image, and every text by the lines it lays out rather than its whole
// rectangle (a one-line label may own half the screen and ink a tenth of it).
// None when nothing of it shows.
std::optional<engine::Rect> DrawnBoxOf(const engine::SceneObject& object);

// The board's cells as the gameplay camera shows them; none without a board.
std::optional<engine::Rect> BoardBoxOnScreen();

// Empty when every box lies inside the safe area and no two overlap (boxes
// that only touch do not); else what is wrong, naming the elements and
// their boxes.
std::string CheckLayout(const std::vector<LaidOutBox>& boxes, const engine::Rect& safeArea);

std::string DescribeBox(const engine::Rect& box);

}  // namespace lexiburst::app
