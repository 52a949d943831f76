#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "foundation/pools/pool_config.h"
#include "foundation/pools/pool_ctrl_base.h"
#include "round/level_end/level_celebration_star_ctrl.h"

namespace engine {
class SceneObject;
struct Transform;
}  // namespace engine

namespace lexiburst {

struct LevelCelebrationStarVisualData;

class LevelCelebrationStarsPoolCtrl : public PoolCtrlBase<LevelCelebrationStarCtrl> {};

// The stars of one celebration: it spreads them out of their tiles, gathers
// them in a ring round the star badge and flies them in one by one.
class LevelCelebrationStarsParentCtrl : public engine::Behaviour {
public:
    engine::Ref<LevelCelebrationStarsPoolCtrl> poolCtrl;
    std::shared_ptr<LevelCelebrationStarVisualData> starVisualData;
    engine::Ref<engine::SceneObject> starBadgeTarget;
    std::string starBadgeId;

    void Configure(int starsEarned);
    void SpawnStar(engine::Vector3 centre, int index, int total, float rotation);
    void OrbitStarsAroundBadge();
    // Restarts an earlier run; the run ends once the first star has set off.
    engine::RoutineHandle FlyStarsToBadge();
    void Skip();

    // starBadgeTarget, else the HUD element under starBadgeId, else this.
    engine::Transform* BadgeTarget();
    // Spawned and not yet collected, in spawn order.
    std::vector<LevelCelebrationStarCtrl*> SpawnedStars() const;

    // Where a star spawned at index of total goes: degrees of its direction.
    static float SpawnAngle(int index, int total, float rotation);
    // The ring place of star index of count that stands at angle.
    static float FormationOffset(float angle, int index, int count, bool clockwise);

private:
    const LevelCelebrationStarVisualData& Data() const;
    void RemoveReleaseAction();
    engine::Routine FlyIn();

    std::vector<engine::Ref<LevelCelebrationStarCtrl>> _spawnedStars;
    std::shared_ptr<const PoolActionConfig<LevelCelebrationStarCtrl>> _releaseAction;
    engine::RoutineHandle _flyIn;
};

}  // namespace lexiburst
