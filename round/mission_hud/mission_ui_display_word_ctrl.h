#pragma once

#include "round/mission_hud/mission_tile_ui_animation_ctrl.h"
#include "round/mission_hud/mission_ui_display_type_ctrl.h"

namespace engine {
class Image;
}

namespace lexiburst {

// A letter mission: the letter on a tile of the mission's colours, and the
// count still to spell, lowered as each cleared letter lands on it.
class MissionUIDisplayWordCtrl : public MissionUIDisplayTypeCtrl {
public:
    engine::Ref<MissionTileUiAnimationCtrl> goalAnimation;
    engine::Ref<engine::Text> targetLetters;
    engine::Ref<engine::Image> background;
    int displayedProgressAmount = 0;

    void OnInitialise() override;
    // The count follows the landings, not the mission's own events.
    void OnMissionProgressChanged() override {}
    void RefreshProgress() override;
    void ModifyProgress(int amount) override;
    void CheckAgainstCurrentPlayedWord(const std::shared_ptr<PlayedWordDataModel>& word, WordState state) override;
    void SetGoalInSelectionAnimation(bool inSelection) override;
    void OnIndicatorLanded() override;
    void PlayGoalUpdatedAnimation() override;
    void ResetDisplay() override;

private:
    void ApplyColors();
    void ShowAmount();
};

}  // namespace lexiburst
