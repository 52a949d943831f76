/*
 * Shows one level on the path and starts it when played. Configure stores the level and its
 * indices, then derives the locked state from the saved progress; PlayLevel relies on that stored
 * state, moves the progress forward, makes the level active and raises the load event. The state
 * is not refreshed by itself, so SetLocked has to run again after progress changes.
 */
#include "meta/main_menu/main_menu_path_level_node_ctrl.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/start_up/game_state.h"
#include "host_bridge/host/is_debug_mode_enabled_qry.h"
#include "meta/main_menu/main_menu_events.h"
#include "round/level/level_state.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst {

namespace {
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* alive = object.Get()) alive->SetActive(shown);
}
}  // namespace

void MainMenuPathLevelNodeCtrl::Configure(std::shared_ptr<LevelDataModel> level, int chapterIndex, int levelIndex,
                                          int totalLevelIdx) {
    _levelDataModel = std::move(level);
    _chapterIdx = chapterIndex;
    _levelIdx = levelIndex;
    _totalLevelIdx = totalLevelIdx;
    // The label counts from 1 within the chapter; the total index is not shown.
    if (engine::Text* text = levelNumberText.Get()) text->text = std::to_string(levelIndex + 1);
    if (LevelDifficultyLobbyVisualCtrl* difficulty = difficultyVisualCtrl.Get()) {
        const auto& tag = _levelDataModel ? _levelDataModel->difficultyTag : nullptr;
        // No tag is no difficulty of its own: the badge hides.
        difficulty->SetVisual(tag ? tag->difficultyTag : std::string());
    }
    SetLocked();
}

void MainMenuPathLevelNodeCtrl::SetLocked() {
    const auto& progress = ChapterProgressionService::ProgressionData();
    // Both start as locked, so a node in a chapter not yet reached stays locked whatever its level
    // index.
    bool locked = true;
    bool nextPathLocked = true;
    if (progress->currentChapterProgress >= _chapterIdx) {
        locked = _levelIdx > progress->currentLevelProgress;
        // Differs from the line above only at the current level: with progress 4, level 3 has an
        // open onward path, level 4 is open but its onward path is locked, and level 5 is locked.
        nextPathLocked = _levelIdx >= progress->currentLevelProgress;
    }
    SetShown(lockedParent, locked);
    SetShown(unlockedParent, !locked);
    if (NodePathCtrl* path = nodePath.Get()) {
        path->SetPathsActive(true, false);
        path->SetPathsLocked(nextPathLocked, false);
    }
    isLocked = locked;
}

void MainMenuPathLevelNodeCtrl::PlayLevel() {
    // Uses the state from the last SetLocked call. Debug mode lets a locked node through, which is
    // how a level ahead of the progress can be played.
    if (isLocked && !IsDebugModeEnabledQry::Execute()) return;
    if (!_levelDataModel) {
        // Opening a level that is not there would leave the player on an empty board.
        engine::Log::Error("[MainMenuPathLevelNodeCtrl][PlayLevel] The node has no level to play");
        return;
    }
    onPlayLevel.Raise();
    GameState::SetGameMode(GameMode::Level);
    const auto& progress = ChapterProgressionService::ProgressionData();
    // The maximum keeps a replay from taking progress back: with level progress 7, playing level 4
    // leaves 7, while playing level 9 in debug mode raises it to 9.
    progress->currentChapterProgress = std::max(progress->currentChapterProgress, _chapterIdx);
    progress->currentLevelProgress = std::max(progress->currentLevelProgress, _levelIdx);
    progress->totalLevelProgress = std::max(progress->totalLevelProgress, _totalLevelIdx);
    ChapterProgressionService::ProgressionService().MarkSaveDirty();
    LevelState::ActiveLevelIndex = _levelIdx;
    // The active level is the node's own, not the one progress points at, so a replay opens the
    // chosen level. It is set before the load event goes out.
    LevelState::SetActiveLevel(_levelDataModel);
    MainMenuEvents::LoadToGameplay.Raise();
}

}  // namespace lexiburst
