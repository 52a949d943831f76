#pragma once

#include <memory>
#include <optional>
#include <string>

#include "board/model/played_word_data_model.h"
#include "board/validation/word_state.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "presentation/tweens/scale_tween_player.h"
#include "presentation/tweens/tween_records.h"
#include "round/mission_hud/mission_ui_display_type_ctrl.h"
#include "round/missions/mission.h"

namespace engine {
class CanvasGroup;
}

namespace lexiburst {

// One mission's display: it holds the display of the mission's kind and,
// in the HUD, registers itself under a GUID that the mission keeps, so that
// whatever flies to the mission finds it.
class MissionUIDisplayCtrl : public engine::Behaviour {
public:
    static constexpr const char* NoTemplateError = "[MissionUIDisplayCtrl] No display template for the mission '{0}'";

    std::optional<engine::Prefab> wordMissionPrefab;
    std::optional<engine::Prefab> scoreMissionPrefab;
    std::optional<engine::Prefab> collectableMissionPrefab;
    engine::Ref<engine::SceneObject> missionDisplayParent;
    std::optional<ScaleTweenData> goalRevealedTweenData;
    engine::Ref<engine::CanvasGroup> parentCanvasGroup;
    engine::Ref<engine::CanvasGroup> infoCanvasGroup;

    // Made on first use.
    const std::string& Guid();
    const std::shared_ptr<Mission>& CurrentMission() const { return _currentMission; }
    MissionUIDisplayTypeCtrl* MissionDisplay() const { return _missionDisplay.Get(); }

    void Initialise(std::shared_ptr<Mission> mission, bool registerGuid, bool startHidden);
    // Forgets the mission and drops the kind's display.
    void ClearDisplay();
    void RefreshProgressDisplay();
    // The complete look when the mission is complete (or `complete` says so).
    void CheckMissionComplete(bool complete);
    void CheckAgainstCurrentPlayedWord(const std::shared_ptr<PlayedWordDataModel>& word, WordState state);
    void ResetDisplay();
    void OnIndicatorLanded();
    void PlayGoalUpdatedAnimation();
    void PlayGoalRevealedAnimation();
    virtual void Fade(float alpha, float duration);
    virtual void FadeInfo(float alpha, float duration);

protected:
    void OnDestroy() override;

private:
    void StopListening();
    const std::optional<engine::Prefab>& TemplateFor(const Mission& mission) const;

    std::string _guid;
    std::shared_ptr<Mission> _currentMission;
    engine::Ref<MissionUIDisplayTypeCtrl> _missionDisplay;
    engine::Subscription _progressChanged;
    bool _registered = false;
    ScaleTweenPlayer _scaleTweenPlayer;
};

}  // namespace lexiburst
