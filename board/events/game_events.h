#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/model/found_word.h"
#include "board/model/played_word_data_model.h"
#include "board/model/tile_cell_data.h"
#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

class TileCell;  // the on-screen cell behaviour

// Why play ended; the round flow defines the values.
enum class GameEndReason : std::int32_t;

// The gameplay scene's event bus. Behaviours add their handlers when enabled
// and remove them when disabled, so only live objects hear the events. Main
// thread only: worker threads hand their results to the main thread first.
// A raise calls the handlers in subscription order; a throwing handler stops
// the ones after it and the exception reaches the raiser.
struct GameEvents {
    static inline engine::Event<> LoadLevelConfig;
    static inline engine::Event<> LevelConfigLoaded;
    // The name of the initialisation step that completed.
    static inline engine::Event<const std::string&> LevelInitialisationStepComplete;
    static inline engine::Event<> LevelInitialised;
    static inline engine::Event<bool> LevelCompleted;
    static inline engine::Event<GameEndReason> GameplayEnded;
    static inline engine::Event<> Revived;
    static inline engine::Event<> CreateMissionsUI;
    static inline engine::Event<> MissionsAssigned;
    static inline engine::Event<> BoardCellsInstantiated;
    static inline engine::Event<> BoardPositioningCompleted;
    static inline engine::Event<> BoardModified;
    static inline engine::Event<> ApplyingBoardData;
    static inline engine::Event<> BoardDataApplied;
    static inline engine::Event<> BoardRevealed;
    static inline engine::Event<const std::shared_ptr<PlayedWordDataModel>&> PlayedWordStarted;
    static inline engine::Event<const std::shared_ptr<PlayedWordDataModel>&> PlayedWordFinished;
    // The on-screen cells that cleared, valid during the raise; the word's
    // extra cells, or nullptr for none.
    static inline engine::Event<const std::vector<TileCell*>&, const TileCellDataList*> ClearCells;
    // The points just added.
    static inline engine::Event<int> ScoreAdded;
    static inline engine::Event<> FullBoardClear;
    static inline engine::Event<> MovesModified;
    static inline engine::Event<const std::shared_ptr<PlayedWordDataModel>&> SetCurrentPlayedWordText;
    static inline engine::Event<> ClearCurrentPlayedWordText;
    static inline engine::Event<const FoundWord&> SetTargetWordText;
    static inline engine::Event<> ClearTargetWordText;
    static inline engine::Event<> ClearAllWordDisplays;
    static inline engine::Event<const std::string&> WordAlreadyFound;
    static inline engine::Event<const FoundWord&, bool> SetHintWord;
    static inline engine::Event<> OnDynamicGameElementAdded;
    static inline engine::Event<> OnDynamicGameElementRemoved;
    static inline engine::Event<> OnDynamicGameElementsModified;
    static inline engine::Event<> DefaultDictionaryLoaded;
    static inline engine::Event<> IvhDictionaryLoaded;
    static inline engine::Event<> TriggerLevelCelebrationSequence;
    static inline engine::Event<> OnLevelCelebrationStarsComplete;
    static inline engine::Event<const std::string&> LevelConstraintViolatedWordLength;
    // The id of the banned powerup that was pressed.
    static inline engine::Event<const std::string&> LevelConstraintViolatedPowerup;

    // Drops every handler. In play the handlers leave with their behaviours;
    // this is for returning the program to its start state.
    static void ClearAll();

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { ClearAll(); });
};

}  // namespace lexiburst

// The argument lists only this bus uses are compiled once, in game_events.cpp.
extern template class engine::Event<lexiburst::GameEndReason>;
extern template class engine::Event<const std::shared_ptr<lexiburst::PlayedWordDataModel>&>;
extern template class engine::Event<const std::vector<lexiburst::TileCell*>&, const lexiburst::TileCellDataList*>;
extern template class engine::Event<const lexiburst::FoundWord&>;
extern template class engine::Event<const lexiburst::FoundWord&, bool>;
