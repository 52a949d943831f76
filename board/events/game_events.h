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
    // The events are defined in game_events.cpp, so that their destructors
    // are not compiled again in every file that includes this.
    static engine::Event<> LoadLevelConfig;
    static engine::Event<> LevelConfigLoaded;
    // The name of the initialisation step that completed.
    static engine::Event<const std::string&> LevelInitialisationStepComplete;
    static engine::Event<> LevelInitialised;
    static engine::Event<bool> LevelCompleted;
    static engine::Event<GameEndReason> GameplayEnded;
    static engine::Event<> Revived;
    static engine::Event<> CreateMissionsUI;
    static engine::Event<> MissionsAssigned;
    static engine::Event<> BoardCellsInstantiated;
    static engine::Event<> BoardPositioningCompleted;
    static engine::Event<> BoardModified;
    static engine::Event<> ApplyingBoardData;
    static engine::Event<> BoardDataApplied;
    static engine::Event<> BoardRevealed;
    static engine::Event<const std::shared_ptr<PlayedWordDataModel>&> PlayedWordStarted;
    static engine::Event<const std::shared_ptr<PlayedWordDataModel>&> PlayedWordFinished;
    // The on-screen cells that cleared, valid during the raise; the word's
    // extra cells, or nullptr for none.
    static engine::Event<const std::vector<TileCell*>&, const TileCellDataList*> ClearCells;
    // The points just added.
    static engine::Event<int> ScoreAdded;
    static engine::Event<> FullBoardClear;
    static engine::Event<> MovesModified;
    static engine::Event<const std::shared_ptr<PlayedWordDataModel>&> SetCurrentPlayedWordText;
    static engine::Event<> ClearCurrentPlayedWordText;
    static engine::Event<const FoundWord&> SetTargetWordText;
    static engine::Event<> ClearTargetWordText;
    static engine::Event<> ClearAllWordDisplays;
    static engine::Event<const std::string&> WordAlreadyFound;
    static engine::Event<const FoundWord&, bool> SetHintWord;
    static engine::Event<> OnDynamicGameElementAdded;
    static engine::Event<> OnDynamicGameElementRemoved;
    static engine::Event<> OnDynamicGameElementsModified;
    static engine::Event<> DefaultDictionaryLoaded;
    static engine::Event<> IvhDictionaryLoaded;
    static engine::Event<> TriggerLevelCelebrationSequence;
    static engine::Event<> OnLevelCelebrationStarsComplete;
    static engine::Event<const std::string&> LevelConstraintViolatedWordLength;
    // The id of the banned powerup that was pressed.
    static engine::Event<const std::string&> LevelConstraintViolatedPowerup;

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
