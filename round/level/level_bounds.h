#pragma once

#include <string>
#include <vector>

#include "round/level/level_data_model.h"

namespace lexiburst {

// What no level may state, however it reached the game: a longest word of
// no letters (the word search sizes its work by it) and more missions than
// any authored level comes near (each is checked against every word, every
// frame). The level loader refuses such a level, the level check reports it.
struct LevelBounds {
    static constexpr int MaxMissions = 16;

    // One text per bound broken ("longest word length 0 is below one letter");
    // empty for a level within them.
    static std::vector<std::string> Broken(const LevelDataModel& level);
};

}  // namespace lexiburst
