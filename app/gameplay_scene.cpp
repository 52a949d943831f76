#include "app/gameplay_scene.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

#include "app/gameplay_board_layout.h"
#include "app/gameplay_clear_preview.h"
#include "app/gameplay_difficulty_badge.h"
#include "app/gameplay_hud_builder.h"
#include "app/gameplay_butterflies.h"
#include "app/gameplay_mechanic_parts.h"
#include "app/gameplay_hud_ctrl.h"
#include "app/gameplay_hud_entrance.h"
#include "app/gameplay_indicators.h"
#include "app/gameplay_panels_builder.h"
#include "app/gameplay_powerups.h"
#include "round/mission_hud/mission_display_generator_ctrl.h"
#include "app/gameplay_screen_shake.h"
#include "app/gameplay_tile_effects.h"
#include "app/gameplay_tile_templates.h"
#include "app/gameplay_trace_visuals.h"
#include "app/gameplay_tutorial.h"
#include "app/scene_object_builder.h"
#include "app/visual_database_holder.h"
#include "board/clearing/board_clearing_ctrl.h"
#include "board/dictionaries/word_dictionary_default.h"
#include "board/dictionaries/word_dictionary_invisible_hand.h"
#include "board/dictionaries/word_dictionary_service.h"
#include "board/events/game_events.h"
#include "board/generation/board_generator.h"
#include "board/hints/board_hint_ctrl.h"
#include "board/hints/board_word_finder_ctrl.h"
#include "board/input/gameplay_tile_input_manager.h"
#include "mechanics/clear_preview/clear_preview_ctrl.h"
#include "board/invisible_hand/generator_invisible_hand_link.h"
#include "board/letters/letter_factory.h"
#include "board/manager/board_manager.h"
#include "board/moves/level_moves_state.h"
#include "board/scoring/level_score_state.h"
#include "board/tiles/tile_cell.h"
#include "board/tiles/tile_pool_ctrl.h"
#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/text/invariant_text.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_panel_ctrl.h"
#include "presentation/board_layout/board_positioning_ctrl.h"
#include "presentation/panels/panel_events.h"
#include "foundation/config/game_settings_config_service.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/events/main_thread_dispatcher_ctrl.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/invisible_hand/default_invisible_hand_config.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"
#include "mechanics/tutorial/tutorial_events.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "round/dynamic_game_elements/reset_dynamic_game_elements_on_destroy_ctrl.h"
#include "round/level/gameplay_timer_manager.h"
#include "round/level/level_initialisation_ctrl.h"
#include "round/level/level_manager.h"
#include "round/level/load_current_level_config_cmd.h"
#include "round/missions/mission_manager.h"
#include "presentation/autosave/level_progression_ctrl.h"
#include "round/level_end/check_level_end_conditions_cmd.h"
#include "round/level/level_state.h"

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

std::string BoardLetters(const BoardManager& board, int row) {
    std::string letters;
    for (int column = 0; column < board.Columns(); ++column) {
        const TileCell* cell = board.GetCell(row, column);
        // A blocked cell or a camera never holds a letter: it must not keep
        // the board from counting as full. Nor must a tile whose mechanic (an
        // apple) keeps its letter off.
        if (cell && !cell->HasLetterData() && cell->Data() &&
            (cell->Data()->HasMechanic(MechanicType::Blocked) || cell->Data()->HasMechanic(MechanicType::Camera)))
            letters += "#";
        else if (cell && !cell->HasLetterData() && cell->Data() && cell->Data()->tileData &&
                 cell->Data()->tileData->HasLetterPrevention())
            letters += "@";
        else
            letters += cell && cell->HasLetterData()
                           ? engine::ToUpperInvariant(cell->Data()->tileData->letterData->letter)
                           : std::string(".");
    }
    return letters;
}

// Writes what the player did to the log, so a scripted run can be checked
// from it.
class GameplaySceneCtrl : public engine::Behaviour {
public:
    engine::Ref<GameplayHudCtrl> hud;
    engine::Ref<WordDictionaryDefault> words;
    engine::Ref<engine::Text> levelText;

protected:
    void OnEnable() override {
        subscriptions() += GameEvents::PlayedWordFinished.Add(
            [](const std::shared_ptr<PlayedWordDataModel>& word) { LogPlayedWord(*word); });
        subscriptions() += GameEvents::BoardModified.Add([this] { LogBoardWhenFull(); });
        // The board may be up before the words have loaded; its findable
        // words (which the idle hint picks from) are then searched again.
        subscriptions() += GameEvents::DefaultDictionaryLoaded.Add([this] {
            if (BoardManager* board = BoardManager::Instance()) board->FindWordsOnBoard().Forget();
            LogReadyWhenPlayable();
        });
        subscriptions() += PanelEvents::PanelShown.Add([](UIPanelCtrl* panel) { LogPanelShown(*panel); });
        // The tutorial hands over to the first level in this same scene: its
        // board is ready to play anew.
        subscriptions() += TutorialEvents::TutorialCompleted.Add([this] { _readyLogged = false; });
    }
    void Start() override { engine::Log::Info("[Gameplay] Gameplay scene loaded"); }

private:
    static void LogPlayedWord(const PlayedWordDataModel& word) {
        engine::Log::Info("[Gameplay] Played word \"" + word.word + "\" for " + std::to_string(word.FinalScore) +
                          " points; score " + std::to_string(LevelScoreState::CurrentScore()) + ", moves left " +
                          std::to_string(LevelMovesState::MovesRemaining()));
    }

    // The panel by its kind, then every text it shows.
    static void LogPanelShown(UIPanelCtrl& panel) {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(panel).name(), nullptr, nullptr, &status), std::free);
        std::string kind = status == 0 && demangled ? demangled.get() : typeid(panel).name();
        if (const auto colons = kind.rfind("::"); colons != std::string::npos) kind.erase(0, colons + 2);
        engine::Log::Info("[Gameplay] Panel shown: " + kind);
        for (const engine::Text* text : panel.sceneObject()->GetComponentsInChildren<engine::Text>(false))
            if (!text->text.empty()) engine::Log::Info("[Gameplay] Panel text: " + text->text);
    }

    // Each board once its every cell shows a letter, top row first.
    void LogBoardWhenFull() {
        const BoardManager* board = BoardManager::Instance();
        if (!board || board->Rows() == 0) return;
        std::string rows;
        for (int row = 0; row < board->Rows(); ++row) {
            const std::string letters = BoardLetters(*board, row);
            if (letters.find('.') != std::string::npos) return;
            rows += (row ? " " : "") + letters;
        }
        if (rows == _lastBoard) return;
        _lastBoard = rows;
        engine::Log::Info("[Gameplay] Board " + rows);
        LogReadyWhenPlayable();
    }

    // Once a round (the tutorial's, then the level's), when the board is
    // full and its words are known: a script waits for this line before it
    // traces.
    void LogReadyWhenPlayable() {
        if (_readyLogged || _lastBoard.empty() || !words || !words->DidLoadWordDictionary()) return;
        _readyLogged = true;
        if (const engine::Text* level = levelText.Get()) engine::Log::Info("[Gameplay] HUD level: " + level->text);
        engine::Log::Info("[Gameplay] Ready to play");
    }

    std::string _lastBoard;
    bool _readyLogged = false;
};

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
    CreateObject("MainThreadDispatcher", [](engine::SceneObject& o) { o.AddComponent<MainThreadDispatcherCtrl>(); });
    MissionManager* missions = nullptr;
    CreateObject("MissionManager", [&missions](engine::SceneObject& o) { missions = o.AddComponent<MissionManager>(); });
    CreateObject("Level", [](engine::SceneObject& o) {
        o.AddComponent<GameplayTimerManager>();
        o.AddComponent<LevelInitialisationCtrl>();
        o.AddComponent<ResetDynamicGameElementsOnDestroyCtrl>();
        o.AddComponent<LevelManager>();
        o.AddComponent<LevelProgressionCtrl>();
    });
    WordDictionaryDefault* words = nullptr;
    CreateObject("WordDictionaries", [&words](engine::SceneObject& o) {
        o.AddComponent<WordDictionaryService>();
        words = o.AddComponent<WordDictionaryDefault>();
        words->resourcesFileName = "default-words";
        o.AddComponent<WordDictionaryInvisibleHand>()->resourcesFileName = "invisible-hand-words";
    });
    const GameplayBoardLayout layout = BuildGameplayBoardLayout(ActiveBoardBox(), BackgroundColor);
    engine::Camera* camera = layout.camera;
    BuildCameraShake();
    BuildTileShatterEffects();
    BuildMechanicEffects();
    BuildButterflies();

    CreateObject("TilePool", [](engine::SceneObject& o) {
        auto* pool = o.AddComponent<TilePoolCtrl>();
        pool->poolConfig->template_ = GameplayTileTemplate();
        pool->poolConfig->container = &o;
    });

    auto letterFactory = std::make_shared<LetterFactory>();
    engine::SceneObject* grid = engine::SceneObject::Create("Grid");
    CreateObject("BoardManager", [&](engine::SceneObject& o) {
        auto* manager = o.AddComponent<BoardManager>();
        manager->tileCellTemplate = GameplayCellTemplate();
        manager->gridParent = grid;
        manager->letterFactory = letterFactory;
        manager->boardPositioningCtrl = layout.positioning;
        o.AddComponent<BoardClearingCtrl>();
    });
    CreateObject("BoardGenerator", [&](engine::SceneObject& o) {
        // Unseeded here: its draws come from AppState's generator, seeded at
        // start-up (and by --seed).
        auto* generator = o.AddComponent<BoardGenerator>();
        generator->letterFactory = letterFactory;
        GeneratorInvisibleHandLink::Install(*generator);
    });
    CreateObject("BoardWordFinder", [](engine::SceneObject& o) { o.AddComponent<BoardWordFinderCtrl>(); });
    CreateObject("BoardHint", [](engine::SceneObject& o) { o.AddComponent<BoardHintCtrl>(); });
    ClearPreviewCtrl* preview = BuildClearPreview();
    CreateObject("TileInput", [camera, preview](engine::SceneObject& o) {
        auto* input = o.AddComponent<GameplayTileInputManager>();
        input->_camera = camera;
        input->previewCtrl = preview;
        AddTraceLineAndJostle(o, *input);
        // The drag ladder rises in pitch, one sound-config id per rung.
        std::string* ladder[] = {&input->tileDrag01, &input->tileDrag02, &input->tileDrag03, &input->tileDrag04,
                                 &input->tileDrag05, &input->tileDrag06, &input->tileDrag07, &input->tileDrag08,
                                 &input->tileDrag09, &input->tileDrag10};
        for (int rung = 0; rung < 10; ++rung)
            *ladder[rung] = (rung < 9 ? "TileDrag0" : "TileDrag") + std::to_string(rung + 1);
    });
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
        auto* scene = o.AddComponent<GameplaySceneCtrl>();
        scene->hud = hud;
        scene->words = words;
        scene->levelText = levelText;
    });
}

}  // namespace

void RegisterGameplayScene() { engine::SceneManager::Register(kGameplaySceneName, BuildGameplayScene); }

}  // namespace lexiburst::app
