#pragma once

#include <vector>

#include "round/level/level_data_model.h"
#include "wordgrid/words/word_list.h"

namespace lexiburst::tools {

// A level played on the pure board code alone: the starting board with its
// missing letters drawn, then each move the word that best advances the
// letter and score missions (ties by score) among the words the level's
// constraints allow, the path cleared, the columns
// fallen and refilled by the letter factory's draws. Collectable missions
// are left to the static check. Mechanics other than blocked cells are not
// simulated: they neither help nor hinder here.
struct GreedyPlayResult {
    bool won = false;
    int movesUsed = 0;
    int spareMoves = 0;
};

// The distinct words the level's starting board spells within its lengths,
// its missing letters drawn with `seed`.
int StartingBoardWordCount(const LevelDataModel& level, const WordList& words, unsigned seed);

GreedyPlayResult PlayGreedily(const LevelDataModel& level, const WordList& words, unsigned seed);

}  // namespace lexiburst::tools
