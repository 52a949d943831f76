#include "app/gameplay_scene_log.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

#include "app/gameplay_hud_ctrl.h"
#include "board/dictionaries/word_dictionary_default.h"
#include "board/events/game_events.h"
#include "board/manager/board_manager.h"
#include "board/moves/level_moves_state.h"
#include "board/scoring/level_score_state.h"
#include "board/tiles/tile_cell.h"
#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/text/invariant_text.h"
#include "engine/ui/text.h"
#include "foundation/ui/ui_panel_ctrl.h"
#include "mechanics/tutorial/tutorial_events.h"
#include "presentation/panels/panel_events.h"

namespace lexiburst::app {

namespace {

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

}  // namespace

void AddGameplaySceneLog(engine::SceneObject& object, GameplayHudCtrl* hud, WordDictionaryDefault* words,
                         engine::Text* levelText) {
    auto* scene = object.AddComponent<GameplaySceneCtrl>();
    scene->hud = hud;
    scene->words = words;
    scene->levelText = levelText;
}

}  // namespace lexiburst::app
