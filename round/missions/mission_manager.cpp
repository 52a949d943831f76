/*
 * Adds progress to missions and drives the HUD's mission displays. A level config load and an
 * explicit request both lead to CreateMissionUI, which builds the displays and then reveals them
 * or opens the level-start panel. Progress goes through ContributeMissionProgress, which raises
 * OnMissionUpdated only when the progress figure moved. The reset, clear and preview methods reach
 * the displays through the generator and do nothing while it is not set.
 */
#include "round/missions/mission_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/events/game_events.h"
#include "engine/core/log.h"
#include "engine/text/invariant_text.h"
#include "foundation/start_up/game_state.h"
#include "foundation/ui/ui_manager.h"
#include "round/level_panels/level_start_ui_panel.h"
#include "round/mission_hud/mission_display_generator_ctrl.h"
#include "round/missions/level_mission_state.h"

namespace lexiburst {

namespace {

bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The tolerance grows with the larger value: at 0.5 it is 0.0000005. For two zeros the scaled
    // part is 0, and the denormal floor keeps the strict comparison true.
    return std::fabs(b - a) < std::max(0.000001f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace

void MissionManager::OnEnable() {
    subscriptions() += GameEvents::LevelConfigLoaded.Add([this] { CreateMissionUI(); });
    subscriptions() += GameEvents::CreateMissionsUI.Add([this] { CreateMissionUI(); });
}

void MissionManager::ContributeMissionProgress(const std::shared_ptr<Mission>& mission, int progress) {
    // A null mission is ignored as well; a negative progress is passed on to the mission.
    if (!mission || progress == 0 || mission->IsComplete()) return;
    const float before = mission->ProgressPercentage();
    mission->AddProgress(progress);
    // A contribution that leaves the figure as it was is neither logged nor announced, though
    // AddProgress has already run.
    if (Approximately(before, mission->ProgressPercentage())) return;
    // The old state is logged as ProgressPercentage and the new one as count over target, so the
    // two sides are not in the same unit.
    engine::Log::Info("MissionManager: Mission '" + mission->Title() + "' progress updated: " +
                      engine::FormatInvariant(before) + " -> " + std::to_string(mission->Progress()) + "/" +
                      std::to_string(mission->TargetAmount()));
    OnMissionUpdated.Raise(mission);
}

void MissionManager::CreateMissionUI() {
    // When the previous mode was the tutorial, neither the displays nor the level-start panel are
    // made here.
    if (GameState::PreviousGameMode() == GameMode::Tutorial) return;
    if (MissionDisplayGeneratorCtrl* generator = MissionDisplayGenerator()) generator->CreateMissionDisplays();
    if (GameState::GetGameMode() == GameMode::Tutorial) {
        if (MissionDisplayGeneratorCtrl* generator = MissionDisplayGenerator()) generator->RevealMissionDisplays();
        return;
    }
    if (UIManager* ui = UIManager::Instance()) ui->PushPanel<LevelStartUIPanel>();
}

void MissionManager::ResetMissionDisplay() {
    if (MissionDisplayGeneratorCtrl* generator = MissionDisplayGenerator())
        for (MissionUIDisplayCtrl* display : generator->MissionDisplays()) display->ResetDisplay();
}

void MissionManager::ClearMissionDisplay() {
    if (MissionDisplayGeneratorCtrl* generator = MissionDisplayGenerator())
        for (MissionUIDisplayCtrl* display : generator->MissionDisplays()) display->ClearDisplay();
}

void MissionManager::CheckWordAgainstMissions(const std::shared_ptr<PlayedWordDataModel>& playedWord,
                                              WordState wordState) {
    if (MissionDisplayGeneratorCtrl* generator = MissionDisplayGenerator())
        for (MissionUIDisplayCtrl* display : generator->MissionDisplays())
            display->CheckAgainstCurrentPlayedWord(playedWord, wordState);
}

void MissionManager::InitialiseLevel() {
    LevelMissionState::ResetCurrentMissions();
    ResetMissionDisplay();
}

}  // namespace lexiburst
