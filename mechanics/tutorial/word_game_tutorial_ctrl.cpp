/*
 * Drives the tutorial from one played word to the next. Start announces the tutorial, and each
 * finished word runs NextRound, which closes the current step, advances TutorialState and either
 * sets up the next board or calls FinishTutorial. The handlers check the mode on each event, so
 * words played in other modes pass through untouched.
 */
#include "mechanics/tutorial/word_game_tutorial_ctrl.h"

#include "board/events/game_events.h"
#include "board/manager/board_manager.h"
#include "board/moves/level_moves_state.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "round/level/load_current_level_config_cmd.h"
#include "round/missions/load_level_missions_cmd.h"

namespace lexiburst {

namespace {

bool InTutorial() { return GameState::GetGameMode() == GameMode::Tutorial; }

}  // namespace

void WordGameTutorialCtrl::OnEnable() {
    subscriptions() += GameEvents::PlayedWordStarted.Add([](const auto&) {
        if (!InTutorial()) return;
        if (BoardManager* board = BoardManager::Instance()) board->SetBoardRevealedStatus(false);
    });
    subscriptions() += GameEvents::PlayedWordFinished.Add([this](const auto&) {
        if (InTutorial()) StartRoutine(NextRound());
    });
}

void WordGameTutorialCtrl::Start() {
    if (InTutorial()) TutorialEvents::TutorialInitialised.Raise();
}

engine::Routine WordGameTutorialCtrl::NextRound() {
    // Raised before the index moves on, so listeners that read the current step still see the one
    // just played.
    TutorialEvents::TutorialStepCompleted.Raise();
    if (const auto played = TutorialState::CurrentTutorialStepData())
        co_await engine::WaitForSeconds{played->endDelay};
    if (TutorialState::ProgressTutorialStep()) {
        co_await FinishTutorial();
        co_return;
    }
    const auto step = TutorialState::CurrentTutorialStepData();
    if (!step) co_return;
    BoardManager* board = BoardManager::Instance();
    if (board) board->AssignTutorialStepBoard();
    const auto& data = TutorialState::CurrentTutorialData;
    // True when the new step is the last: with four steps, at index 3.
    if (data && data->tutorialSteps.size() == static_cast<std::size_t>(TutorialState::CurrentTutorialStepIndex) + 1)
        PrepareFirstLevel();
    co_await engine::WaitForSeconds{step->startDelay};
    TutorialEvents::TutorialStepStarted.Raise();
    co_await engine::WaitForSeconds{step->delayBeforeFlip};
    // Fetched again because the board may have changed during the waits.
    if ((board = BoardManager::Instance())) board->RevealBoard(true, true);
}

void WordGameTutorialCtrl::PrepareFirstLevel() {
    LoadCurrentLevelConfigCmd::Execute();
    LoadLevelMissionsCmd::Execute();
    GameEvents::CreateMissionsUI.Raise();
    LevelMovesState::ConfigureForLevel();
    LevelMovesState::ModifyMoves(1);
}

// The board is hidden before anything else changes. Listeners to TutorialCompleted still see
// Tutorial mode, while LoadLevelConfig is raised with Level mode already set.
engine::Routine WordGameTutorialCtrl::FinishTutorial() {
    if (BoardManager* board = BoardManager::Instance()) co_await board->HideBoard();
    TutorialEvents::TutorialCompleted.Raise();
    GameState::SetGameMode(GameMode::Level);
    GameEvents::LoadLevelConfig.Raise();
}

}  // namespace lexiburst
