/*
 * Measures one box around the cells last handed over and passes that same box to the camera, mask,
 * sprite and layout fitters. FitAndPositionExternals spreads the work over frames through
 * FitRoutine, while RefitNow does it within the call. Both read the stored cells, so RefitNow
 * depends on an earlier hand-over.
 */
#include "presentation/board_layout/board_positioning_ctrl.h"

#include <algorithm>

#include "board/events/game_events.h"
#include "engine/physics2d/object_bounds.h"

namespace lexiburst {

void BoardPositioningCtrl::FitAndPositionExternals(CellObjects cells) {
    if (_fitting.IsRunning()) StopRoutine(_fitting);
    _cells = std::move(cells);
    _fitting = StartRoutine(FitRoutine());
}

engine::Bounds BoardPositioningCtrl::GetBoundsToFit(const CellObjects& cells) {
    engine::Bounds box;
    bool first = true;
    for (const auto& cell : cells) {
        const engine::SceneObject* object = cell.Get();
        if (!object) continue;
        if (first) {
            // Seeding from the first live cell keeps the origin out of the box: cells between x 10
            // and 12 would otherwise give a box reaching from 0 to 12.
            box = engine::Bounds(object->transform().position(), engine::Vector3::zero());
            first = false;
        }
        box.Encapsulate(engine::GetObjectBounds(*object));
    }
    return box;
}

engine::Routine BoardPositioningCtrl::FitRoutine() {
    co_await engine::WaitForFixedUpdate{};
    const engine::Bounds box = GetBoundsToFit();
    co_await engine::NextFrame{};
    RunFitters(box);
    co_await engine::NextFrame{};

    GameEvents::BoardPositioningCompleted.Raise();
}

bool BoardPositioningCtrl::RefitNow() {
    const bool anyCell = std::any_of(_cells.begin(), _cells.end(), [](const auto& cell) { return cell.Get(); });
    if (anyCell) RunFitters(GetBoundsToFit());
    return anyCell;
}

void BoardPositioningCtrl::RunFitters(const engine::Bounds& box) {
    // The layout fitter reads the gameplay camera a frame later, so the camera has to have its new
    // framing by then.
    if (OrthographicCameraBoundsResizer* camera = cameraBoundsFitter.Get()) camera->Fit(box);
    if (InverseMaskFitterCtrl* hole = gridHoleFitter.Get()) hole->Fit(box);
    for (const auto& fitter : spriteFitters) {
        if (SpriteFitToBoundsCtrl* sprite = fitter.Get()) sprite->FitSpriteToBounds(box, false);
    }
    if (GridLayoutFitToBoundsCtrl* layout = gridLayoutFitter.Get()) layout->Fit(box);
}

}  // namespace lexiburst
