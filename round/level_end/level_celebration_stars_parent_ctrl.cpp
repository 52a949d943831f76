/*
 * Runs the group side of the celebration over the shared list _spawnedStars. Configure comes
 * first, as it empties the list and hooks the pool's release; SpawnStar then fills the list,
 * OrbitStarsAroundBadge forms the ring and FlyStarsToBadge sends the stars in. Each star returned
 * to the pool drops out of the list through that hook, and Skip cuts the sequence short at
 * whatever point it has reached.
 */
#include "round/level_end/level_celebration_stars_parent_ctrl.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "foundation/hud/hud_element_registry.h"
#include "round/level_end/level_celebration_star_visual_data.h"

namespace lexiburst {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

// In [0, 360).
float Wrap(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, so -30 stays -30 and becomes 330 here.
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative angle plus 360 rounds to exactly 360 in float, which would fall outside the
    // range.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

const LevelCelebrationStarVisualData& LevelCelebrationStarsParentCtrl::Data() const {
    static const LevelCelebrationStarVisualData defaults;
    return starVisualData ? *starVisualData : defaults;
}

void LevelCelebrationStarsParentCtrl::Configure(int starsEarned) {
    _spawnedStars.clear();
    // A negative count cast straight to size_t would ask for an enormous reserve.
    _spawnedStars.reserve(static_cast<std::size_t>(std::max(0, starsEarned)));
    LevelCelebrationStarsPoolCtrl* pool = poolCtrl.Get();
    if (!pool) return;
    // Without this a second Configure would leave the earlier hook in the pool beside the new one.
    RemoveReleaseAction();
    auto action = std::make_shared<PoolActionConfig<LevelCelebrationStarCtrl>>();
    // The pool holds the callback, so it checks a Ref instead of trusting a raw this.
    engine::Ref<LevelCelebrationStarsParentCtrl> self(this);
    action->onRelease = [self](LevelCelebrationStarCtrl* star) {
        if (!self) return;
        auto& stars = self->_spawnedStars;
        stars.erase(std::remove_if(stars.begin(), stars.end(),
                                   [star](const engine::Ref<LevelCelebrationStarCtrl>& s) { return s.Get() == star; }),
                    stars.end());
    };
    _releaseAction = action;
    pool->Pool().AddActionConfig(_releaseAction);
}

// The total must not be zero. Three stars start upright at 90, 210 and 330 degrees; two lie left
// and right at 180 and 360.
float LevelCelebrationStarsParentCtrl::SpawnAngle(int index, int total, float rotation) {
    const float start = total == 3 ? 90.0f : 180.0f;
    return start + 360.0f / static_cast<float>(total) * static_cast<float>(index) + rotation;
}

// The offset leads from the star's angle to its slot in the direction of travel, so no star turns
// back. For index 1 of 4 at 30 degrees, clockwise gives -120 and ends at -90; counterclockwise
// gives 60 and ends at 90.
float LevelCelebrationStarsParentCtrl::FormationOffset(float angle, int index, int count, bool clockwise) {
    const float slot = 360.0f / static_cast<float>(count) * static_cast<float>(index);
    return clockwise ? -Wrap(angle + slot) : Wrap(slot - angle);
}

void LevelCelebrationStarsParentCtrl::SpawnStar(engine::Vector3 centre, int index, int total, float rotation) {
    LevelCelebrationStarsPoolCtrl* pool = poolCtrl.Get();
    if (!pool) return;
    LevelCelebrationStarCtrl* star = pool->Get();
    if (!star) return;
    if (!star->visualData) star->visualData = starVisualData;
    engine::Vector3 target = centre;
    // A lone star stays on the centre.
    if (total > 1) {
        const float theta = SpawnAngle(index, total, rotation) * kDegToRad;
        target = centre + engine::Vector3{std::cos(theta), std::sin(theta), 0.0f} * Data().spawnSpreadRadius;
    }
    // Listed before Spawn raises onStarSpawned, so a listener already finds the star in
    // SpawnedStars.
    _spawnedStars.emplace_back(star);
    star->Spawn(centre, target);
}

engine::Transform* LevelCelebrationStarsParentCtrl::BadgeTarget() {
    if (engine::SceneObject* target = starBadgeTarget.Get()) return &target->transform();
    engine::Transform* element = nullptr;
    if (!starBadgeId.empty() && HudElementRegistry::TryGetElement(starBadgeId, element)) return element;
    return &transform();
}

std::vector<LevelCelebrationStarCtrl*> LevelCelebrationStarsParentCtrl::SpawnedStars() const {
    std::vector<LevelCelebrationStarCtrl*> stars;
    for (const auto& star : _spawnedStars)
        if (LevelCelebrationStarCtrl* live = star.Get()) stars.push_back(live);
    return stars;
}

void LevelCelebrationStarsParentCtrl::OrbitStarsAroundBadge() {
    engine::Transform* badge = BadgeTarget();
    const engine::Vector3 centre = LevelCelebrationStarCtrl::OrbitCenterOf(badge->sceneObject());
    const std::vector<LevelCelebrationStarCtrl*> stars = SpawnedStars();
    const int count = static_cast<int>(stars.size());
    for (int i = 0; i < count; ++i) {
        LevelCelebrationStarCtrl* star = stars[static_cast<std::size_t>(i)];
        // Radius and angle are taken from where the star stands, so the orbit begins without a
        // jump: an offset of (0, 2) gives 90 degrees and radius 2.
        const engine::Vector3 offset = star->transform().position() - centre;
        const float angle = std::atan2(offset.y, offset.x) * kRadToDeg;
        const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y);
        star->StartOrbit(badge, distance, angle);
        star->FormUp(FormationOffset(angle, i, count, Data().orbitClockwise));
    }
}

engine::RoutineHandle LevelCelebrationStarsParentCtrl::FlyStarsToBadge() {
    // Two runs at once would send the same stars off twice.
    StopRoutine(_flyIn);
    _flyIn = StartRoutine(FlyIn());
    return _flyIn;
}

engine::Routine LevelCelebrationStarsParentCtrl::FlyIn() {
    // A copy, because stars collected during the waits are erased from _spawnedStars. It is
    // reversed, so the last spawned leaves first.
    std::vector<engine::Ref<LevelCelebrationStarCtrl>> stars(_spawnedStars.rbegin(), _spawnedStars.rend());
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (LevelCelebrationStarCtrl* star = stars[i].Get()) star->FlyIn();
        // No wait follows the last star: four stars at 0.15 seconds take 0.45 in all.
        if (i + 1 < stars.size()) co_await engine::WaitForSeconds{Data().delayBetweenStarsFlyToBadge};
    }
}

void LevelCelebrationStarsParentCtrl::Skip() {
    StopRoutine(_flyIn);
    // A snapshot, since each Release below can erase from _spawnedStars through the hook.
    const std::vector<LevelCelebrationStarCtrl*> stars = SpawnedStars();
    for (LevelCelebrationStarCtrl* star : stars) star->StopOrbit();
    // Release is called directly, not through Collect, so skipped stars raise no landing event.
    for (auto it = stars.rbegin(); it != stars.rend(); ++it) (*it)->Release();
    _spawnedStars.clear();
    RemoveReleaseAction();
}

void LevelCelebrationStarsParentCtrl::RemoveReleaseAction() {
    if (!_releaseAction) return;
    if (LevelCelebrationStarsPoolCtrl* pool = poolCtrl.Get()) pool->Pool().RemoveActionConfig(_releaseAction);
    // Makes a repeated call do nothing.
    _releaseAction.reset();
}

}  // namespace lexiburst
