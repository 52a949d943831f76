#pragma once

#include <memory>

#include "round/missions/mission.h"

namespace lexiburst {

class Tile;

// The open letter mission a tile's letter serves, ignoring letter case; the
// first in mission order, or nullptr.
struct GetStringWordMissionForPlayedTileQry {
    static std::shared_ptr<LetterMission> Execute(const Tile* tile);
};

}  // namespace lexiburst
