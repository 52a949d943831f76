#include "board/events/game_events.h"

template class engine::Event<lexiburst::GameEndReason>;
template class engine::Event<const std::shared_ptr<lexiburst::PlayedWordDataModel>&>;
template class engine::Event<const std::vector<lexiburst::TileCell*>&, const lexiburst::TileCellDataList*>;
template class engine::Event<const lexiburst::FoundWord&>;
template class engine::Event<const lexiburst::FoundWord&, bool>;

namespace lexiburst {

void GameEvents::ClearAll() {
    LoadLevelConfig.Clear();
    LevelConfigLoaded.Clear();
    LevelInitialisationStepComplete.Clear();
    LevelInitialised.Clear();
    LevelCompleted.Clear();
    GameplayEnded.Clear();
    Revived.Clear();
    CreateMissionsUI.Clear();
    MissionsAssigned.Clear();
    BoardCellsInstantiated.Clear();
    BoardPositioningCompleted.Clear();
    BoardModified.Clear();
    ApplyingBoardData.Clear();
    BoardDataApplied.Clear();
    BoardRevealed.Clear();
    PlayedWordStarted.Clear();
    PlayedWordFinished.Clear();
    ClearCells.Clear();
    ScoreAdded.Clear();
    FullBoardClear.Clear();
    MovesModified.Clear();
    SetCurrentPlayedWordText.Clear();
    ClearCurrentPlayedWordText.Clear();
    SetTargetWordText.Clear();
    ClearTargetWordText.Clear();
    ClearAllWordDisplays.Clear();
    WordAlreadyFound.Clear();
    SetHintWord.Clear();
    OnDynamicGameElementAdded.Clear();
    OnDynamicGameElementRemoved.Clear();
    OnDynamicGameElementsModified.Clear();
    DefaultDictionaryLoaded.Clear();
    IvhDictionaryLoaded.Clear();
    TriggerLevelCelebrationSequence.Clear();
    OnLevelCelebrationStarsComplete.Clear();
    LevelConstraintViolatedWordLength.Clear();
    LevelConstraintViolatedPowerup.Clear();
}
}  // namespace lexiburst
