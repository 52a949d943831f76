#pragma once

#include <memory>
#include <vector>

#include "engine/media/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "mechanics/grid_items/grid_item_mechanic_ctrl.h"
#include "presentation/indicators/indicator_spawn_dtos.h"

namespace lexiburst {

// A scanner on a cell, never cleared: each pass of the trace over it counts
// one step for its missions at once; the passes made while one scan plays
// send their indicators together once it ends, a little apart.
class ScannerGridItemCtrl : public GridItemMechanicCtrl {
public:
    static constexpr const char* IdleState = "Mechanic_Scanner_Idle";
    static constexpr const char* ActivateState = "Mechanic_Scanner_Activate";

    struct IndicatorStagger {
        int Index = 0;
        std::shared_ptr<ScannerIndicatorSpawnDto> IndicatorDto;
    };

    // Where the indicators start.
    engine::Ref<engine::SceneObject> indicatorParent;
    engine::Ref<engine::Animator> scannerAnimator;
    float multiPageStaggerTime = 0.05f;

    ScannerGridItemCtrl() { type = MechanicType::Scanner; }
    void RefreshDisplay(bool includeCell, bool includeTile) override;
    void OnCellTraversed(Tile* tile) override;
    // The end of the scan clip.
    void OnScanAnimationComplete() { _scanAnimationComplete = true; }

    bool isPlaying() const { return _isPlaying; }
    std::size_t pendingIndicators() const { return _indicatorStagger.size(); }

private:
    void GenerateIndicator();
    engine::Routine Release();
    engine::Routine EnqueueAfter(double seconds, std::shared_ptr<ScannerIndicatorSpawnDto> indicator);

    bool _isPlaying = false;
    bool _scanAnimationComplete = false;
    int _indicatorStaggerIndex = 0;
    std::vector<IndicatorStagger> _indicatorStagger;
};

// On the scanner's animator object: tells its scanner when the scan clip
// has ended, as the animator reports it.
class ScannerAnimatorEventForwarderCtrl : public engine::Behaviour {
public:
    engine::Ref<ScannerGridItemCtrl> scannerGridItemCtrl;

    void OnScanAnimationComplete() {
        if (ScannerGridItemCtrl* scanner = scannerGridItemCtrl.Get()) scanner->OnScanAnimationComplete();
    }

protected:
    void OnEnable() override;
};

}  // namespace lexiburst
