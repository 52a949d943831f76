#pragma once

#include <memory>
#include <string>

namespace lexiburst {

struct TileVisualConfigDataModel;

// A level goal, as far as the board's tiles ask about it. The round flow
// owns the mission kinds and their progress.
class Mission {
public:
    virtual ~Mission() = default;

    bool completed = false;
    // Key of the mission's counter in the HUD element registry.
    std::string MissionTileUiGuid;
    // How a tile that serves the mission looks; nullptr for the default look.
    std::shared_ptr<TileVisualConfigDataModel> MissionTileVisuals;

    virtual std::string Title() const { return {}; }
};

// The kind of mission that counts cleared letters.
class LetterMission : public Mission {};

}  // namespace lexiburst
