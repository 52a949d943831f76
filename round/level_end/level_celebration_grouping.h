#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace lexiburst {

class BoardDataModel;
class TileCellData;

// One burst of the celebration: how many stars fly out, and from which tiles.
struct StarGroupSpawnData {
    int NumStarsToSpawn = 0;
    std::vector<std::shared_ptr<TileCellData>> GroupTiles;
};

// Splits the stars a won round earned into groups and gives each group the
// tiles its stars burst from.
class ILevelCelebrationGroupingStrategy {
public:
    virtual ~ILevelCelebrationGroupingStrategy() = default;
    virtual std::vector<StarGroupSpawnData> GetStarGroups(int starsEarned, int movesRemaining, int maxStarsPerGroup,
                                                          int maxTilesPerGroup) = 0;
};

// Shares the stars out so that the first groups are the fullest and every
// group keeps at least one; the tiles are left to AssignTilesToGroups.
class LevelCelebrationSpawnGrouping : public ILevelCelebrationGroupingStrategy {
public:
    std::vector<StarGroupSpawnData> GetStarGroups(int starsEarned, int movesRemaining, int maxStarsPerGroup,
                                                  int maxTilesPerGroup) override;

protected:
    virtual void AssignTilesToGroups(std::vector<StarGroupSpawnData>& groups, int movesRemaining,
                                     int maxTilesPerGroup) {
        (void)groups;
        (void)movesRemaining;
        (void)maxTilesPerGroup;
    }
};

// Gives each group the tiles of its own region of the board, the regions
// taken in shuffled order, so the bursts spread over the whole board. Random
// draws use the engine's shared generator, so a seed replays them.
class GridSpatialPartitioningGrouping : public LevelCelebrationSpawnGrouping {
public:
    using BoardSource = std::function<std::shared_ptr<BoardDataModel>()>;

    // Without a source the tiles come from the board manager's board.
    explicit GridSpatialPartitioningGrouping(BoardSource source = {}) : _boardSource(std::move(source)) {}

protected:
    void AssignTilesToGroups(std::vector<StarGroupSpawnData>& groups, int movesRemaining,
                             int maxTilesPerGroup) override;

private:
    std::shared_ptr<BoardDataModel> Board() const;

    BoardSource _boardSource;
};

}  // namespace lexiburst
