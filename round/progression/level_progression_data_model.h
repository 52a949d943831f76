#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/model/played_word_data_model.h"
#include "board/model/starting_board_data_model.h"
#include "foundation/persistence/progression_data_model.h"
#include "round/level/level_target_data_model.h"

namespace lexiburst {

using SavedPlayedWordList = std::vector<std::shared_ptr<PlayedWordDataModel>>;

// The level in progress: enough of the running round to resume it where it
// stood after the app closed.
struct SessionLevelProgressionDataModel {
    // A 36-character GUID naming the round in analytics.
    std::string gameRoundId;
    int movesMade = 0;
    int movesRemaining = 0;
    int levelIdx = 0;
    // The `name` of the level the session belongs to.
    std::string levelName;
    int score = 0;
    int combo = 0;
    // Where the combo stood in its arming and tolerance of short words (a
    // `ComboActivationState` and its move counter), so that a resumed round
    // goes on paying as the uninterrupted one would. None in a save written
    // before they were kept.
    std::optional<int> comboActivationState;
    int comboMovesCounter = 0;
    int sessionRevives = 0;
    int coinsSpent = 0;
    // Each mission's progress, which loading the level's missions restores.
    std::vector<ProgressionLevelTargetDataModel> targets;
    // Copies of the words played: words and scores, no paths or mechanics.
    SavedPlayedWordList playedWords;
    // The board as it was saved; none when the session saved no board.
    std::optional<StartingBoardDataModel> board;

    // A fresh session under a new round id.
    static std::shared_ptr<SessionLevelProgressionDataModel> CreateNew();

    static const engine::JsonFieldTable<SessionLevelProgressionDataModel>& JsonFields();
};

// The saved level progression, in "level-progression/level-progression.json".
class LevelProgressionDataModel : public ProgressionDataModel {
public:
    // Revives used since the last won round.
    int revives = 0;
    // The level in progress, or nullptr.
    std::shared_ptr<SessionLevelProgressionDataModel> sessionLevelProgression;

    static const engine::JsonFieldTable<LevelProgressionDataModel>& JsonFields();
};

}  // namespace lexiburst
