#pragma once

#include "engine/tweens/tween.h"
#include "foundation/math/ease_utils.h"
#include "round/mission_hud/mission_tile_ui_animation_ctrl.h"
#include "round/mission_hud/mission_ui_display_type_ctrl.h"

namespace engine {
class Image;
}

namespace lexiburst {

// The score mission: a ring filling towards the target, with an end cap
// riding its tip, and the points still to score.
class MissionUIDisplayScoreCtrl : public MissionUIDisplayTypeCtrl {
public:
    engine::Ref<MissionTileUiAnimationCtrl> goalAnimation;
    engine::Ref<engine::Image> scoreProgressBar;
    engine::Ref<engine::SceneObject> scoreProgressBarEndCapRoot;
    float endCapVisibleAtProgress = 0.05f;
    float progressBarTweenDuration = 0.15f;
    EaseUtils::EaseType progressBarEase = EaseUtils::EaseType::OutQuad;
    float displayedProgressAmount = 0.0f;

    void OnInitialise() override;
    // The ring follows the landings, not the mission's own events.
    void OnMissionProgressChanged() override {}
    void RefreshProgress() override;
    void ModifyProgress(int amount) override;
    void OnIndicatorLanded() override;
    void PlayGoalUpdatedAnimation() override;

protected:
    void OnDisable() override;

private:
    void ShowFraction(float fraction);

    engine::TweenPtr _progressBarTween;
};

}  // namespace lexiburst
