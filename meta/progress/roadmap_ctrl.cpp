/*
 * Decides whether the roadmap bar shows and fills it from the schedule range that holds the view's
 * level. Start, CheckAndGetConfig and each new chapter collection while enabled all lead to
 * Refresh, which rebuilds the whole state. Subclasses supply the level, the config switch and the
 * distance, so Refresh itself knows nothing of the screen it serves.
 */
#include "meta/progress/roadmap_ctrl.h"

#include "engine/scene/scene_object.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/start_up/chapter_state.h"
#include "foundation/widgets/progress_bar_ctrl.h"
#include "meta/progress/get_roadmap_schedule_for_level_qry.h"
#include "meta/progress/roadmap_target_display_ctrl.h"
#include "round/level/level_state.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst {

void RoadmapCtrl::Awake() {
    // Nothing shows before the first refresh has decided.
    DisableRoadmapObjs();
}

void RoadmapCtrl::OnEnable() {
    // The handler captures this, so the subscription is held in a member and dropped in OnDisable.
    _chapterCollectionSet = ChapterEvents::ChapterCollectionSet.Add([this] { Refresh(); });
}

void RoadmapCtrl::OnDisable() { _chapterCollectionSet.Reset(); }

void RoadmapCtrl::Start() { Refresh(); }

void RoadmapCtrl::CheckAndGetConfig() { Refresh(); }

void RoadmapCtrl::Refresh() {
    const auto& settings = GameSettingsConfigState::GameSettingsConfig;
    roadmapRemoteConfig = settings ? settings->roadmapConfig : nullptr;
    // Cleared before the early returns, so a refresh that hides the bar also leaves no range
    // behind.
    _shownRange.reset();
    if (!roadmapRemoteConfig || !roadmapRemoteConfig->enabled || !IsConfigEnabledForView(*roadmapRemoteConfig)) {
        DisableRoadmapObjs();
        return;
    }
    const int level = GetLevelIdx();
    const auto range = GetRoadmapScheduleForLevelQry::Execute(level);
    if (!range) {
        DisableRoadmapObjs();
        return;
    }
    _shownRange = range;
    SetVisualActive(true);
    if (range->previousMechanicType != MechanicType::None)
        if (RoadmapTargetDisplayCtrl* previous = previousTargetDisplay.Get()) {
            previous->SetMechanicTargetType(range->previousMechanicType);
            currentlySpawnedPreviousIcon = previous->currentlySpawnedDisplay;
        }
    if (RoadmapTargetDisplayCtrl* next = nextTargetDisplayCtrl.Get()) {
        next->SetMechanicTargetType(range->nextMechanicType);
        currentlySpawnedNextIcon = next->currentlySpawnedDisplay;
    }
    if (ProgressBarCtrl* bar = progressBarCtrl.Get()) {
        bar->SetProgressTextEnabled(true);
        bar->SetTargetAmount(static_cast<float>(range->range.GetRange()));
        // With min 5 and level 7 the lobby view sets 2, the other two views 1.
        bar->SetCurrentAmount(static_cast<float>(GetLevelDiff(level, range->range.min)));
    }
}

void RoadmapCtrl::SetVisualActive(bool visualActive) {
    if (engine::SceneObject* shown = visuals.Get()) shown->SetActive(visualActive);
}

void RoadmapCtrl::AddProgress(float progress) {
    // Moves the bar alone; the next Refresh sets the amount afresh from the level.
    if (ProgressBarCtrl* bar = progressBarCtrl.Get()) bar->ModifyProgress(progress, true);
}

void RoadmapCtrl::DisableRoadmapObjs() { SetVisualActive(false); }

int RoadmapLobbyCtrl::GetLevelIdx() const { return ChapterProgressionService::ProgressionData()->totalLevelProgress; }

int RoadmapGameCtrl::GetLevelIdx() const { return LevelState::ActiveLevelIndex + 1; }

// With 7 levels completed the range is looked up for level 8, yet the distance from min 5 is 8 - 5
// - 1 = 2, as in the lobby.
int RoadmapUnlockedCtrl::GetLevelIdx() const {
    return ChapterProgressionService::ProgressionData()->totalLevelProgress + 1;
}

}  // namespace lexiburst
