#pragma once

#include "round/level/level_data_model.h"
#include "wordgrid/words/word_list.h"

namespace lexiburst::tools {

// The distinct words the level's starting board spells within its lengths
// (less the lengths and letters its constraints ban), its missing letters
// drawn with `seed` by the letter factory.
int StartingBoardWordCount(const LevelDataModel& level, const WordList& words, unsigned seed);

}  // namespace lexiburst::tools
