/*
 * Finds the mission for a tile by comparing the tile's whole letter text with the target of each
 * open letter mission until one fits.
 */
#include "round/missions/get_string_word_mission_for_played_tile_qry.h"

#include "board/tiles/tile.h"
#include "engine/text/invariant_text.h"
#include "round/missions/level_mission_state.h"

namespace lexiburst {

std::shared_ptr<LetterMission> GetStringWordMissionForPlayedTileQry::Execute(const Tile* tile) {
    if (!tile || !tile->TileData() || !tile->TileData()->letterData) return nullptr;
    const std::string& letter = tile->TileData()->letterData->letter;
    if (letter.empty()) return nullptr;
    for (const auto& mission : LevelMissionState::ActiveMissions()) {
        auto letters = std::dynamic_pointer_cast<LetterMission>(mission);
        // Case is ignored here, while LetterMission::ValueMatchesMission is exact: a tile "E"
        // finds the mission "e" only through this query.
        if (letters && !letters->IsComplete() && engine::EqualsIgnoreCase(letters->TargetValue(), letter))
            return letters;
    }
    return nullptr;
}

}  // namespace lexiburst
