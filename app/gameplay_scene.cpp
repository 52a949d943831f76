#include "app/gameplay_scene.h"

#include <memory>

#include "app/debug_overlays.h"
#include "app/debug_sheets.h"
#include "app/gameplay_board.h"
#include "app/gameplay_board_layout.h"
#include "app/gameplay_butterflies.h"
#include "app/gameplay_difficulty_badge.h"
#include "app/gameplay_hud_builder.h"
#include "app/gameplay_hud_entrance.h"
#include "app/gameplay_indicators.h"
#include "app/gameplay_mechanic_parts.h"
#include "app/gameplay_panels_builder.h"
#include "app/gameplay_powerups.h"
#include "app/gameplay_scene_log.h"
#include "app/gameplay_screen_shake.h"
#include "app/gameplay_tile_effects.h"
#include "app/gameplay_tutorial.h"
#include "app/player_bot.h"
#include "app/scene_music.h"
#include "app/scene_object_builder.h"
#include "app/visual_database_holder.h"
#include "board/dictionaries/word_dictionary_default.h"
#include "board/dictionaries/word_dictionary_invisible_hand.h"
#include "board/dictionaries/word_dictionary_service.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "foundation/config/game_settings_config_service.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/events/main_thread_dispatcher_ctrl.h"
#include "foundation/start_up/game_state.h"
#include "host_bridge/analytics/trigger_game_start_ctrl.h"
#include "mechanics/invisible_hand/default_invisible_hand_config.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "presentation/autosave/level_progression_ctrl.h"
#include "round/dynamic_game_elements/reset_dynamic_game_elements_on_destroy_ctrl.h"
#include "round/level/gameplay_timer_manager.h"
#include "round/level/level_initialisation_ctrl.h"
#include "round/level/level_manager.h"
#include "round/level/level_state.h"
#include "round/level/load_current_level_config_cmd.h"
#include "round/level_end/check_level_end_conditions_cmd.h"
#include "round/missions/mission_manager.h"
#include "round/mission_hud/mission_display_generator_ctrl.h"

namespace lexiburst::app {

namespace {

constexpr engine::Color BackgroundColor{0.09f, 0.11f, 0.17f, 1.0f};

// The scene plays on the game settings in force; when nothing has loaded
// them yet, the stored copy or the packaged default serves.
void EnsureGameSettingsLoaded() {
    if (!GameSettingsConfigState::GameSettingsConfig) GameSettingsConfigService::ConfigService().UseOfflineConfig();
}

// The scene plays the level chosen before it loaded (the splash, the menu's
// Play, the round's next level or restart); when none was, the chapter's
// current one.
void ChooseLevel() {
    // The tutorial plays its own boards first and sets up the first level
    // itself when it ends.
    if (GameState::GetGameMode() == GameMode::Tutorial) return;
    if (!LevelState::ActiveLevel()) LoadCurrentLevelConfigCmd::Execute();
    if (GameState::GetGameMode() != GameMode::CustomLevel) GameState::SetGameMode(GameMode::Level);
}

// The box of the board the scene plays first: the tutorial's or the active
// level's; with neither, the board the view is laid out for.
engine::Bounds ActiveBoardBox() {
    GridSizeDataModel size{GameplaySceneView::ReferenceRows, GameplaySceneView::ReferenceColumns};
    const auto& tutorial = TutorialState::CurrentTutorialData;
    const auto& level = LevelState::ActiveLevel();
    if (GameState::GetGameMode() == GameMode::Tutorial && tutorial)
        size = tutorial->gridSize;
    else if (level)
        size = level->gridSize;
    if (size.rows <= 0 || size.cols <= 0) size = {GameplaySceneView::ReferenceRows, GameplaySceneView::ReferenceColumns};
    return BoardBox(size.rows, size.cols);
}

void BuildGameplayScene(engine::Scene&) {
    EnsureGameSettingsLoaded();
    // Until a level authors its rules, refills search with the default ones,
    // a word rule's letter taken only when it makes a word.
    if (!InvisibleHandState::CurrentInvisibleHand) {
        auto config = DefaultInvisibleHandConfig();
        config->targetWordsThreshold = 1;
        InvisibleHandState::SetCurrentInvisibleHand(std::move(config));
    }
    ChooseLevel();
    CheckLevelEndConditionsCmd::Install();

    AddVisualDatabaseHolder();
    AddSceneMusic(kLevelMusic);
    CreateObject("MainThreadDispatcher", [](engine::SceneObject& o) { o.AddComponent<MainThreadDispatcherCtrl>(); });
    MissionManager* missions = nullptr;
    CreateObject("MissionManager", [&missions](engine::SceneObject& o) { missions = o.AddComponent<MissionManager>(); });
    CreateObject("Level", [](engine::SceneObject& o) {
        o.AddComponent<GameplayTimerManager>();
        o.AddComponent<LevelInitialisationCtrl>();
        o.AddComponent<ResetDynamicGameElementsOnDestroyCtrl>();
        o.AddComponent<LevelManager>();
        o.AddComponent<LevelProgressionCtrl>();
        o.AddComponent<TriggerGameStartCtrl>();
    });
    WordDictionaryDefault* words = nullptr;
    CreateObject("WordDictionaries", [&words](engine::SceneObject& o) {
        o.AddComponent<WordDictionaryService>();
        words = o.AddComponent<WordDictionaryDefault>();
        words->resourcesFileName = "default-words";
        o.AddComponent<WordDictionaryInvisibleHand>()->resourcesFileName = "invisible-hand-words";
    });
    const GameplayBoardLayout layout = BuildGameplayBoardLayout(ActiveBoardBox(), BackgroundColor);
    BuildCameraShake();
    BuildTileShatterEffects();
    BuildMechanicEffects();
    BuildButterflies();

    BuildGameplayBoard(layout);
    const GameplayHud gameplayHud = BuildGameplayHud();
    BuildGameplayPanels(gameplayHud);
    BuildGameplayPowerups();
    missions->missionDisplayGenerator = gameplayHud.missionGenerator;
    GameplayHudCtrl* hud = gameplayHud.hud;
    AddGameplayHudEntrance(gameplayHud);
    BuildGameplayIndicators();
    BuildComboPresentation();
    BuildTutorial();
    BuildDifficultyBadge();
    CreateObject("Gameplay", [hud, words, levelText = gameplayHud.levelText](engine::SceneObject& o) {
        AddGameplaySceneLog(o, hud, words, levelText);
    });
    BuildGameplayDebugUI();
    BuildGameplayDebugSheet();
    BuildInGameDebugConsole();
    if (PlayerBotState::Enabled()) AddPlayerBot();
}

}  // namespace

void RegisterGameplayScene() { engine::SceneManager::Register(kGameplaySceneName, BuildGameplayScene); }

}  // namespace lexiburst::app
