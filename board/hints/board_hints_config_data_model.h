#pragma once

#include <utility>
#include <vector>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// The idle hint of the word game's settings.
struct BoardHintsConfigDataModel : BaseConfigDataModel {
    // Seconds of idling before the first pulse.
    float delayBeforeHint = 10.0f;
    // Seconds between the end of one pulse and the next.
    float delayBetweenHintPulses = 0.75f;
    // Seconds between the starts of neighbouring tiles of one pulse.
    float delayBetweenTiles = 0.1f;
    // Tiles of the word that pulse, when the limit is asked for.
    int maxTilesToHint = 3;
    // Longest word the hint picks while a shorter one exists; 0 or less for
    // no limit.
    int maxWordLength = 0;
    // Prefer words the invisible-hand dictionary holds.
    bool useInvisibleHandDictionary = false;

    static const engine::JsonFieldTable<BoardHintsConfigDataModel>& JsonFields();
};

// A level's own hint: a fixed path shown a few times once the board is up.
struct LevelBoardHintsConfigDataModel : BaseConfigDataModel {
    bool startingHintEnabled = false;
    float delayBeforeStartingHint = 0.0f;
    float delayBetweenStartingHintPulses = 0.0f;
    // Pulses after the first; 0 or less repeats until the player acts.
    int startingHintPulses = 0;
    float delayAfterStartingHintsFinished = 0.0f;
    // (row, column) of each cell of the path, in order.
    std::vector<std::pair<int, int>> startingHintCellPath;

    // Each cell of the path as a grid position {"x": row, "y": column}.
    struct CellPathCodec {
        static engine::Json Write(const std::vector<std::pair<int, int>>& path, engine::JsonWriteContext&);
        static void Read(const engine::Json& json, std::vector<std::pair<int, int>>& path);
    };

    static const engine::JsonFieldTable<LevelBoardHintsConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
