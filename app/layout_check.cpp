/*
 * Measures what interface objects and the board cover on screen, and describes the first layout
 * rule that is broken. Interface boxes come from a walk down a scene subtree that joins the boxes
 * of the graphics it finds, while the board's box joins its projected cells. The final check only
 * compares named boxes handed to it, so they and the safe area must be in the same screen
 * coordinates. Each box is held as its lower left corner and a size, and no state is kept between
 * calls.
 */
#include "app/layout_check.h"

#include <algorithm>
#include <cmath>

#include "board/manager/board_manager.h"
#include "board/tiles/tile_cell.h"
#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/text/invariant_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace lexiburst::app {

namespace {

// Rounding of the canvases' scale, in pixels.
constexpr float kTolerance = 1.0f;

// The smallest box around both, including any gap between them: 10 by 10 boxes at (0, 0) and (20,
// 5) give a 30 by 15 box at (0, 0).
engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width);
    const float top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

engine::Rect ScreenBoxOf(const engine::RectTransform& rect) {
    const engine::Canvas* canvas = engine::CanvasOf(rect.sceneObject());
    const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    const auto corners = rect.GetWorldCorners();
    // Starting from the infinities lets the first corner set all four sides. Taking the extremes
    // of every corner gives a turned rectangle an upright box that still holds it.
    float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    for (const engine::Vector3& corner : corners) {
        const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(camera, corner);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        bottom = std::min(bottom, at.y);
        top = std::max(top, at.y);
    }
    return {left, bottom, right - left, top - bottom};
}

// What a text inks: its laid-out characters, wherever they run (past its
// rectangle too, when a word is longer than the box).
std::optional<engine::Rect> InkBoxOf(const engine::Text& text) {
    const engine::Canvas* canvas = engine::CanvasOf(text.sceneObject());
    const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    const engine::Transform& place = text.sceneObject()->transform();
    std::optional<engine::Rect> ink;
    for (const engine::TextCharacterInfo& character : text.textInfo().characterInfo) {
        // Characters that draw nothing are passed over, so a text without visible characters
        // returns no box at all.
        if (!character.isVisible) continue;
        // The layout gives character corners in the text's local space, so they go through its
        // transform before they are projected.
        const engine::Vector2 low =
            engine::RectTransformUtility::WorldToScreenPoint(camera, place.TransformPoint(character.bottomLeft));
        const engine::Vector2 high =
            engine::RectTransformUtility::WorldToScreenPoint(camera, place.TransformPoint(character.topRight));
        // The lower value and the absolute difference keep the size from going negative when a
        // mirrored transform swaps the corners.
        const engine::Rect box{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                               std::abs(high.y - low.y)};
        ink = ink ? Union(*ink, box) : box;
    }
    return ink;
}

void Collect(const engine::SceneObject& object, std::optional<engine::Rect>& into) {
    // An inactive object ends the walk here, and its children are not visited.
    if (!object.activeInHierarchy()) return;
    for (const engine::Graphic* graphic : object.GetComponents<engine::Graphic>()) {
        // This skips just the one graphic. The object's other graphics and its children still
        // count, so an invisible container does not hide what it holds.
        if (!graphic->enabled() || graphic->drawColor().a <= 0.01f || !graphic->rectTransform()) continue;
        engine::Rect box = ScreenBoxOf(*graphic->rectTransform());
        if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) {
            const std::optional<engine::Rect> ink = InkBoxOf(*text);
            // A text with no ink adds nothing; its rectangle is not used instead.
            if (!ink) continue;
            box = *ink;
        }
        // An empty box would still stretch the union to its position: one at (0, 0) would pull the
        // result to that corner.
        if (box.width <= 0.0f || box.height <= 0.0f) continue;
        into = into ? Union(*into, box) : box;
    }
    for (const engine::SceneObject* child : object.children()) Collect(*child, into);
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x + kTolerance < b.x + b.width && b.x + kTolerance < a.x + a.width &&
           a.y + kTolerance < b.y + b.height && b.y + kTolerance < a.y + a.height;
}

// Each side may stick out by the tolerance, limit included: with the outer edge at 0, an inner
// edge at -1 passes and one at -1.5 fails.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
           inner.x + inner.width <= outer.x + outer.width + kTolerance &&
           inner.y + inner.height <= outer.y + outer.height + kTolerance;
}

}  // namespace

// The corners are rounded, not the size: x = 10.4 with width 20.3 reads as 10 to 31. A fault of a
// pixel or two can therefore look smaller or larger in the message than it was.
std::string DescribeBox(const engine::Rect& box) {
    const auto whole = [](float value) { return engine::FormatInvariant(std::round(value)); };
    return "(" + whole(box.x) + ", " + whole(box.y) + " to " + whole(box.x + box.width) + ", " +
           whole(box.y + box.height) + ")";
}

// No value means that nothing in the subtree is drawn.
std::optional<engine::Rect> DrawnBoxOf(const engine::SceneObject& object) {
    std::optional<engine::Rect> box;
    Collect(object, box);
    return box;
}

std::optional<engine::Rect> BoardBoxOnScreen() {
    const BoardManager* board = BoardManager::Instance();
    const engine::Camera* camera = engine::Camera::main();
    // Without a board or a main camera there is no box, and the same holds for a board that yields
    // no cells.
    if (!board || !camera) return std::nullopt;
    std::optional<engine::Rect> box;
    for (int row = 0; row < board->Rows(); ++row)
        for (int column = 0; column < board->Columns(); ++column) {
            const TileCell* cell = board->GetCell(row, column);
            // Gaps in the grid are allowed; the result still spans them when cells lie on either
            // side.
            if (!cell || !cell->sceneObject()) continue;
            // The cell's own position is used, so a tile popping inside it leaves the box
            // unchanged. A cell at (2, 3) covers 1.5 to 2.5 across and 2.5 to 3.5 up before
            // projection.
            const engine::Vector3 at = cell->sceneObject()->transform().position();
            // Cells are one world unit square.
            const engine::Vector2 low = camera->WorldToScreenPoint(at - engine::Vector3{0.5f, 0.5f, 0.0f}).xy();
            const engine::Vector2 high = camera->WorldToScreenPoint(at + engine::Vector3{0.5f, 0.5f, 0.0f}).xy();
            const engine::Rect cellBox{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                                       std::abs(high.y - low.y)};
            box = box ? Union(*box, cellBox) : cellBox;
        }
    return box;
}

// An empty string means the layout holds. Otherwise only the first problem is told, in the order
// of the list, and the safe area is checked for every box before any overlap is looked for.
std::string CheckLayout(const std::vector<LaidOutBox>& boxes, const engine::Rect& safeArea) {
    for (const LaidOutBox& element : boxes)
        if (!Inside(element.box, safeArea))
            return "\"" + element.name + "\" " + DescribeBox(element.box) + " leaves the safe area " +
                   DescribeBox(safeArea);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (Overlap(boxes[i].box, boxes[j].box))
                return "\"" + boxes[i].name + "\" " + DescribeBox(boxes[i].box) + " overlaps \"" + boxes[j].name +
                       "\" " + DescribeBox(boxes[j].box);
    return {};
}

}  // namespace lexiburst::app
