/*
 * Holds the storage for the event bus that the gameplay scene shares, and the one call that
 * empties it. The events are static objects, so raisers and subscribers meet here without knowing
 * each other; BoardFiller, for example, raises a pair of them around binding tile records.
 * ClearAll is also run by the reset registry, through the registration in the header. A new event
 * needs a declaration in the header, a definition here and a line in ClearAll.
 */
#include "board/events/game_events.h"

// These pair with the extern template lines in the header: other files rely on the member code
// emitted here, so dropping a line can leave them with unresolved symbols at link time. Both lists
// must name the same argument types.
template class engine::Event<lexiburst::GameEndReason>;
template class engine::Event<const std::shared_ptr<lexiburst::PlayedWordDataModel>&>;
template class engine::Event<const std::vector<lexiburst::TileCell*>&, const lexiburst::TileCellDataList*>;
template class engine::Event<const lexiburst::FoundWord&>;
template class engine::Event<const lexiburst::FoundWord&, bool>;

namespace lexiburst {

engine::Event<> GameEvents::LoadLevelConfig;
engine::Event<> GameEvents::LevelConfigLoaded;
engine::Event<const std::string&> GameEvents::LevelInitialisationStepComplete;
engine::Event<> GameEvents::LevelInitialised;
engine::Event<bool> GameEvents::LevelCompleted;
engine::Event<GameEndReason> GameEvents::GameplayEnded;
engine::Event<> GameEvents::Revived;
engine::Event<> GameEvents::CreateMissionsUI;
engine::Event<> GameEvents::MissionsAssigned;
engine::Event<> GameEvents::BoardCellsInstantiated;
engine::Event<> GameEvents::BoardPositioningCompleted;
engine::Event<> GameEvents::BoardModified;
// BoardFiller::ApplyBoardData raises this before it binds the first record and BoardDataApplied
// after the last, even when no cell needed binding.
engine::Event<> GameEvents::ApplyingBoardData;
engine::Event<> GameEvents::BoardDataApplied;
engine::Event<> GameEvents::BoardRevealed;
// The pointer is passed by reference, so a handler that needs the model after the raise must copy
// the shared_ptr.
engine::Event<const std::shared_ptr<PlayedWordDataModel>&> GameEvents::PlayedWordStarted;
engine::Event<const std::shared_ptr<PlayedWordDataModel>&> GameEvents::PlayedWordFinished;
engine::Event<const std::vector<TileCell*>&, const TileCellDataList*> GameEvents::ClearCells;
engine::Event<int> GameEvents::ScoreAdded;
engine::Event<> GameEvents::FullBoardClear;
engine::Event<> GameEvents::MovesModified;
engine::Event<const std::shared_ptr<PlayedWordDataModel>&> GameEvents::SetCurrentPlayedWordText;
engine::Event<> GameEvents::ClearCurrentPlayedWordText;
engine::Event<const FoundWord&> GameEvents::SetTargetWordText;
engine::Event<> GameEvents::ClearTargetWordText;
engine::Event<> GameEvents::ClearAllWordDisplays;
engine::Event<const std::string&> GameEvents::WordAlreadyFound;
engine::Event<const FoundWord&, bool> GameEvents::SetHintWord;
engine::Event<> GameEvents::OnDynamicGameElementAdded;
engine::Event<> GameEvents::OnDynamicGameElementRemoved;
engine::Event<> GameEvents::OnDynamicGameElementsModified;
engine::Event<> GameEvents::DefaultDictionaryLoaded;
engine::Event<> GameEvents::IvhDictionaryLoaded;
engine::Event<> GameEvents::TriggerLevelCelebrationSequence;
engine::Event<> GameEvents::OnLevelCelebrationStarsComplete;
engine::Event<const std::string&> GameEvents::LevelConstraintViolatedWordLength;
engine::Event<const std::string&> GameEvents::LevelConstraintViolatedPowerup;

// Empties each event defined above; one left out would carry its handlers over a reset, and a
// later raise would still call them.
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
