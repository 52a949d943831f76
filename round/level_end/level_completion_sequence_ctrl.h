#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "foundation/pools/pool_config.h"
#include "foundation/pools/scene_object_pool.h"
#include "round/level_end/level_celebration_grouping.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace lexiburst {

class LevelCelebrationFireworkCtrl;
class LevelCelebrationStarsParentCtrl;
class SequencerCtrl;
struct LevelCelebrationStarVisualData;

// A won level's celebration: the moves left fly off the moves counter as
// fireworks onto groups of tiles, stars burst from those tiles, the tiles
// make way for new letters, the level-completed panel opens and the stars
// fly into its badge. A tap on the skip button jumps to its end.
class LevelCompletionSequenceCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Button> skipButton;
    engine::Ref<SequencerCtrl> skipButtonSequence;
    engine::Ref<LevelCelebrationStarsParentCtrl> starsParentCtrl;
    std::shared_ptr<LevelCelebrationStarVisualData> visualData;
    std::shared_ptr<PoolConfig<LevelCelebrationFireworkCtrl>> fireworksPoolConfig;
    engine::Ref<engine::RectTransform> spawnPositionRect;
    engine::Ref<engine::Text> movesText;
    engine::Event<> onSequenceComplete;
    std::shared_ptr<ILevelCelebrationGroupingStrategy> groupingStrategy =
        std::make_shared<GridSpatialPartitioningGrouping>();
    bool levelCompletedPanelShown = false;

    void SkipSequence();
    // At most once per celebration.
    void ShowLevelCompletedPanelIfNeeded();
    void SetMovesLeft(int moves);

    bool SequenceRunning() const { return _sequence.IsRunning(); }
    const std::vector<StarGroupSpawnData>& StarGroups() const { return _starGroups; }
    // Made at start; none before.
    const std::shared_ptr<SceneObjectPool<LevelCelebrationFireworkCtrl>>& FireworkPool() const {
        return _fireworkPool;
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    const LevelCelebrationStarVisualData& Data() const;
    void StartSequence();
    engine::Routine Sequence();
    void LaunchFirework(const StarGroupSpawnData& group, std::size_t tile, engine::Vector3 start);
    void SpawnGroupStars(const StarGroupSpawnData& group);
    void EmptyUsedTiles();
    void Complete();

    engine::Subscription _skipClick;
    engine::RoutineHandle _sequence;
    bool _sequenceActive = false;
    std::vector<StarGroupSpawnData> _starGroups;
    std::vector<std::shared_ptr<TileCellData>> _usedTiles;
    std::shared_ptr<SceneObjectPool<LevelCelebrationFireworkCtrl>> _fireworkPool;
};

}  // namespace lexiburst
