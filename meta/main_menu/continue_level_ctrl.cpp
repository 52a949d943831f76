/*
 * Takes the player from the menu into the current level: a lives check, a check that a level
 * exists, then the load. When no life is left, the popup gets the same start step as its confirm
 * action, so both routes meet in ContinueLevel.
 */
#include "meta/main_menu/continue_level_ctrl.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/start_up/chapter_state.h"
#include "foundation/start_up/game_state.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "meta/lives/player_lives_config_data_model.h"
#include "meta/lives/player_lives_queries.h"
#include "meta/main_menu/main_menu_events.h"
#include "meta/lives/player_lives_panels.h"
#include "round/level/load_current_level_config_cmd.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst {

namespace {
// The current level loads only from a collection whose current chapter has levels.
bool HasCurrentLevel() {
    const auto& collection = ChapterState::ChapterCollection;
    if (!collection || collection->chapters.empty()) return false;
    const int last = static_cast<int>(collection->chapters.size()) - 1;
    // Progress is clamped into the collection, so a save beyond its end tests the last chapter:
    // with 3 chapters, progress 5 becomes 2. The empty check above keeps `last` at 0 or more, as
    // std::clamp needs.
    const int chapter = std::clamp(ChapterProgressionService::ProgressionData()->currentChapterProgress, 0, last);
    const auto& data = collection->chapters[static_cast<std::size_t>(chapter)];
    return data && !data->levelCollection.levels.empty();
}
}  // namespace

void ContinueLevelCtrl::Continue() {
    if (!PlayerLivesEnabled() || PlayerHasLivesLeftQry::Execute()) {
        ContinueLevel();
        return;
    }
    ShowPlayerAddLivePanelCmd::Execute([] { ContinueLevel(); }, {}, {}, {});
}

void ContinueLevelCtrl::ContinueLevel() {
    if (!HasCurrentLevel()) {
        engine::Log::Error("[ContinueLevelCtrl][Continue] No level to continue: no chapter collection with levels");
        return;
    }
    GameState::SetGameMode(GameMode::Level);
    LoadCurrentLevelConfigCmd::Execute();
    // Raised last, so the game mode is set and the level config command has run before a listener
    // starts loading.
    MainMenuEvents::LoadToGameplay.Raise();
}

}  // namespace lexiburst
