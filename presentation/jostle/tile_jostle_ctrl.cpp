/*
 * Makes the tiles around a path of cells react as the path grows or shrinks. AddTile and
 * RemoveLastTile keep the cells in order and derive a direction from the step just made or undone;
 * MoveTiles then searches a circle offset from the current cell and plays a reaction on the tiles
 * found there. Cells are held as Refs, so a destroyed one reads as null and is checked for before
 * use.
 */
#include "presentation/jostle/tile_jostle_ctrl.h"

#include <array>
#include <span>

#include "board/tiles/tile.h"
#include "board/tiles/tile_selected_animation_ctrl.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

namespace {

// The direction of a step with nothing before it; the circle around it then
// lies one unit above the cell.
constexpr engine::Vector3 Up{0.0f, -1.0f, 0.0f};

}  // namespace

void TileJostleCtrl::AddTile(TileCell* cell) {
    if (!cell) return;
    _cells.emplace_back(cell);
    // The new cell is already in the list, so the one before it sits at size minus two; without
    // it, Up applies.
    TileCell* previous = _cells.size() >= 2 ? _cells[_cells.size() - 2].Get() : nullptr;
    const engine::Vector3 direction = previous ? Direction(*previous, *cell) : Up;
    MoveTiles(*cell, direction);
}

void TileJostleCtrl::RemoveLastTile() {
    if (_cells.empty()) return;
    TileCell* removed = _cells.back().Get();
    _cells.pop_back();
    if (_cells.empty()) return;
    TileCell* last = _cells.back().Get();
    if (!removed || !last) return;
    MoveTiles(*last, Direction(*removed, *last));
}

engine::Vector3 TileJostleCtrl::Direction(const TileCell& a, const TileCell& b) const {
    if (forceDirectionAlwaysUp) return Up;
    const engine::Vector3 between = a.transform().position() - b.transform().position();
    const float length = between.magnitude();
    // Cells at practically the same spot give zero instead of a division by almost nothing; the
    // circle then centres on the cell itself.
    return length > 0.00001f ? between / length : engine::Vector3::zero();
}

engine::Vector3 TileJostleCtrl::QueryCenter(engine::Vector3 cellPosition, engine::Vector3 direction) {
    // Lies on the side away from the other cell: with the previous cell at (0, 0) and the new one
    // at (1, 0), the direction is (-1, 0) and the centre (2, 0).
    return cellPosition - direction;
}

void TileJostleCtrl::MoveTiles(TileCell& cell, engine::Vector3 direction) {
    const engine::Vector3 hit = cell.transform().position();
    const engine::Vector3 center = QueryCenter(hit, direction);
    std::array<engine::Collider2D*, ResultBufferSize> results{};
    const int count = engine::Physics2D::OverlapCircle({center.x, center.y}, selectionRadius, raycastFilter,
                                                       std::span<engine::Collider2D*>(results));
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* object = results[static_cast<std::size_t>(i)]->sceneObject();
        TileCell* other = object ? object->GetComponent<TileCell>() : nullptr;
        if (!other || !other->Item()) continue;
        if (dontJostleSourceCell && other == &cell) continue;
        if (TileSelectedAnimationCtrl* animation = other->Item()->SelectionAnimationCtrl()) {
            animation->PlayReaction(hit, direction, tileJostleData);
        }
    }
}

}  // namespace lexiburst
