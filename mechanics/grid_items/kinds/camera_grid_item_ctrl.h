#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/model/tile_cell_data.h"
#include "engine/core/event.h"
#include "engine/media/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "mechanics/grid_items/grid_item_mechanic_ctrl.h"
#include "presentation/tweens/pulse_scale_to_target_tween_player.h"
#include "presentation/tweens/tween_records.h"

namespace lexiburst {

class Mission;

// A camera on a cell, never cleared: each tile cleared on a cell beside it
// (not across a corner) counts one step for its missions, and one more when a
// long word's extra clears take the camera's own cell. Every step is a click
// (the flash pulses, the body bumps) and then a photo flying to the mission,
// one after the other.
class CameraGridItemCtrl : public GridItemMechanicCtrl {
public:
    static constexpr const char* IdleState = "Mechanic_Camera_Idle";
    static constexpr const char* ActivateState = "Mechanic_Camera_Activate";
    // How far into the activate clip the photo leaves.
    static constexpr float PhotoEjectTime = 0.95f;

    // Where the photos start.
    engine::Ref<engine::SceneObject> indicatorParent;
    engine::Ref<engine::Animator> cameraAnimator;
    engine::Ref<engine::SceneObject> cameraScaleParent;
    engine::Ref<engine::SceneObject> flashScaleParent;
    PulseScaleToTargetTweenData cameraScaleData;
    PulseScaleToTargetTweenData flashScaleData;
    // The sound-config id of the click.
    std::string cameraClicks;
    engine::Event<> onCameraClick;
    bool clearBonusIncluded = true;
    int clearBonusAmount = 1;

    CameraGridItemCtrl() { type = MechanicType::Camera; }
    void RefreshDisplay(bool includeCell, bool includeTile) override;
    // Counts the steps a clear brings, as the board reports it.
    void OnCellsCleared(const std::vector<TileCell*>& cleared, const TileCellDataList* extraCleared);

    int clicksWaiting() const { return _newIndicatorsRequested + _cameraActivationQueue; }
    int photosWaiting() const { return _photoEjectQueue; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ActivationLoop();
    engine::Routine PhotoLoop();
    void SpawnPhoto();

    PulseScaleToTargetTweenPlayer _pulseScaleTweenPlayer;
    int _newIndicatorsRequested = 0;
    int _cameraActivationQueue = 0;
    int _photoEjectQueue = 0;
    engine::TweenPtr _cameraTween;
    std::shared_ptr<Mission> _selectedMission;
};

}  // namespace lexiburst
