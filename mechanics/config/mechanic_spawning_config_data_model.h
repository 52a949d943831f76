#pragma once

namespace lexiburst {

// When and where new tiles may carry a mechanic kind.
struct MechanicSpawningConfigDataModel {
    bool enabled = false;
    bool spawnOnlyOnTopRow = false;
    bool queueSpawnFromPlayedWordLength = false;
    int queueSpawnMinWordLength = 0;
};

}  // namespace lexiburst
