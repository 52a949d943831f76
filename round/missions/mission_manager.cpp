#include "round/missions/mission_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/events/game_events.h"
#include "engine/core/log.h"
#include "engine/text/invariant_text.h"
#include "foundation/start_up/game_state.h"
#include "round/missions/level_mission_state.h"

namespace lexiburst {

namespace {

bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(0.000001f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace

void MissionManager::OnEnable() {
    _levelConfigToken = GameEvents::LevelConfigLoaded.Add([this] { CreateMissionUI(); });
    _createUiToken = GameEvents::CreateMissionsUI.Add([this] { CreateMissionUI(); });
}

void MissionManager::OnDisable() {
    GameEvents::LevelConfigLoaded.Remove(_levelConfigToken);
    GameEvents::CreateMissionsUI.Remove(_createUiToken);
    _levelConfigToken = 0;
    _createUiToken = 0;
}

void MissionManager::ContributeMissionProgress(const std::shared_ptr<Mission>& mission, int progress) {
    if (!mission || progress == 0 || mission->IsComplete()) return;
    const float before = mission->ProgressPercentage();
    mission->AddProgress(progress);
    if (Approximately(before, mission->ProgressPercentage())) return;
    engine::Log::Info("MissionManager: Mission '" + mission->Title() + "' progress updated: " +
                      engine::FormatInvariant(before) + " -> " + std::to_string(mission->Progress()) + "/" +
                      std::to_string(mission->TargetAmount()));
    OnMissionUpdated.Raise(mission);
}

void MissionManager::CreateMissionUI() {
    if (GameState::PreviousGameMode() == GameMode::Tutorial) return;
    // The displays (one per active mission), their reveal in the tutorial
    // and the level-start panel come with the HUD.
}

void MissionManager::InitialiseLevel() {
    LevelMissionState::ResetCurrentMissions();
    ResetMissionDisplay();
}

}  // namespace lexiburst
