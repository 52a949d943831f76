#pragma once

#include <type_traits>
#include <vector>

#include "board/manager/board_positioning.h"
#include "engine/math/bounds.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "presentation/board_layout/grid_layout_fit_to_bounds_ctrl.h"
#include "presentation/board_layout/inverse_mask_fitter_ctrl.h"
#include "presentation/board_layout/orthographic_camera_bounds_resizer.h"
#include "presentation/board_layout/sprite_fit_to_bounds_ctrl.h"

namespace lexiburst {

// Fits the scene around a built grid of cells: the camera, the hole in the
// background mask, the framing sprites and the current-word display; then
// raises GameEvents::BoardPositioningCompleted. The board hands over the
// cells it built, so the positioning knows nothing of the board itself.
class BoardPositioningCtrl : public engine::Behaviour, public IBoardPositioning {
public:
    using CellObjects = IBoardPositioning::CellObjects;

    engine::Ref<OrthographicCameraBoundsResizer> cameraBoundsFitter;
    engine::Ref<InverseMaskFitterCtrl> gridHoleFitter;               // may be absent
    std::vector<engine::Ref<SpriteFitToBoundsCtrl>> spriteFitters;  // entries may be absent
    engine::Ref<GridLayoutFitToBoundsCtrl> gridLayoutFitter;         // may be absent

    // Starts the fitting of the cells' objects, rows outer and columns
    // inner: after the next fixed step the box is measured; a frame later
    // the fitters run; a frame after that the event is raised. A new call
    // replaces a fitting still under way.
    void FitAndPositionExternals(CellObjects cells) override;

    // Runs the fitters at once on the box of the cells last handed over,
    // without the event: a screen that changed size needs the camera and
    // the frames refitted before the next drawing. False, fitting nothing,
    // when none of those cells is there.
    bool RefitNow();

    // The same for a grid of cells (rows of pointers or handles to
    // components); empty slots are skipped.
    template <typename Grid>
    void FitAndPositionExternals(const Grid& grid) {
        FitAndPositionExternals(CellObjectsOf(grid));
    }

    // The smallest box holding the bounds of every cell last handed over.
    engine::Bounds GetBoundsToFit() const { return GetBoundsToFit(_cells); }
    // The box starts empty at the first live cell's position and grows over
    // each cell's object bounds; an empty box at the origin for no cells.
    static engine::Bounds GetBoundsToFit(const CellObjects& cells);

    template <typename Grid>
    static CellObjects CellObjectsOf(const Grid& grid) {
        CellObjects cells;
        for (const auto& row : grid) {
            for (const auto& cell : row) {
                const auto* component = Pointer(cell);
                if (component) cells.emplace_back(component->sceneObject());
            }
        }
        return cells;
    }

private:
    template <typename T>
    static auto Pointer(const T& cell) {
        if constexpr (std::is_pointer_v<T>) {
            return cell;
        } else {
            return cell.Get();
        }
    }

    engine::Routine FitRoutine();
    void RunFitters(const engine::Bounds& box);

    CellObjects _cells;
    engine::RoutineHandle _fitting;
};

}  // namespace lexiburst
