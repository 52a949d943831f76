#pragma once

#include "engine/core/event.h"
#include "engine/math/bounds.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "presentation/board_layout/board_positioning_ctrl.h"
#include "presentation/board_layout/orthographic_camera_bounds_resizer.h"
#include "presentation/board_layout/sprite_fit_to_bounds_ctrl.h"

namespace lexiburst::app {

// Keeps the board in sight: before the board is built it fits the camera
// and the frame to the box the board will take; whenever the window
// changes size it refits them at once to the board's cells (or still to
// that box), into the area the HUD leaves free for the screen's shape; and
// it logs the fitted view each time the camera moves.
class GameplayCameraFitCtrl : public engine::Behaviour {
public:
    engine::Ref<OrthographicCameraBoundsResizer> resizer;
    engine::Ref<BoardPositioningCtrl> positioning;  // may be absent
    engine::Ref<SpriteFitToBoundsCtrl> frame;       // may be absent
    engine::Bounds view;

    void OnEnable() override;
    void Start() override { Refit(); }

private:
    // The HUD leaves the board a different area in portrait and landscape.
    void PlaceBoardArea();
    void Refit();
    void LogView() const;
};

}  // namespace lexiburst::app
