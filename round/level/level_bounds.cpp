/*
 * Tests a level against fixed limits and collects a text for each one broken, without stopping at
 * the first, so one level can report both.
 */
#include "round/level/level_bounds.h"

namespace lexiburst {

std::vector<std::string> LevelBounds::Broken(const LevelDataModel& level) {
    std::vector<std::string> broken;
    if (level.levelMaxWordLength < 1)
        broken.push_back("longest word length " + std::to_string(level.levelMaxWordLength) + " is below one letter");
    // A level without a target list counts as 0 missions. The limit itself is allowed: 16 missions
    // pass, 17 are reported.
    const std::size_t missions = level.targets ? level.targets->size() : 0;
    if (missions > static_cast<std::size_t>(MaxMissions)) {
        broken.push_back(std::to_string(missions) + " missions, more than the " + std::to_string(MaxMissions) +
                         " a level may have");
    }
    return broken;
}

}  // namespace lexiburst
