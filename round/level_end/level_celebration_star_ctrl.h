#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"
#include "foundation/math/ease_utils.h"
#include "foundation/pools/poolable.h"
#include "foundation/pools/scene_object_pool.h"
#include "presentation/tweens/pulse_scale_to_target_tween_player.h"

namespace engine {
class SceneObject;
struct Transform;
}  // namespace engine

namespace lexiburst {

class IndicatorLandingCtrl;
struct LevelCelebrationStarVisualData;

// One star of a won level's celebration: it bursts out of its tiles, then
// circles a centre (the star badge) on a ring whose radius, speed and place
// on the ring are tweened from outside, and is collected once the ring has
// shrunk onto the centre.
class LevelCelebrationStarCtrl : public engine::Behaviour, public IPoolable<LevelCelebrationStarCtrl> {
public:
    std::shared_ptr<LevelCelebrationStarVisualData> visualData;
    engine::Ref<engine::SceneObject> orbitRoot;
    engine::Ref<IndicatorLandingCtrl> landingCtrl;
    engine::Event<> onStarSpawned;
    engine::Event<> onStarFlyToFormation;
    engine::Event<> onStarLandedAtBadge;

    float TargetRadius = 0.0f;
    float OrbitSpeed = 0.0f;            // degrees per second
    float FormationAngleOffset = 0.0f;  // degrees

    // Put at centre and spreading out to target.
    void Spawn(engine::Vector3 center, engine::Vector3 target);
    // Circles the target from where the star is: radius and angle as given,
    // no speed, no formation offset yet.
    void StartOrbit(engine::Transform* target, float radius, float angle);
    // Where stars circle a target: a badge drawn on a screen-space canvas
    // is found in the world through the main camera, at its rectangle's
    // centre; anything else at its position.
    static engine::Vector3 OrbitCenterOf(const engine::SceneObject* target);
    // The ring closes on its formation, then blends to the cruising speed.
    void FormUp(float formationOffset);
    // The ring closes onto the centre, which collects the star.
    void FlyIn();
    void StopOrbit();
    bool Orbiting() const { return _orbiting; }
    float OrbitAngle() const { return _orbitAngle; }

    std::weak_ptr<SceneObjectPool<LevelCelebrationStarCtrl>> Pool() const override { return _pool; }
    void SetPool(std::weak_ptr<SceneObjectPool<LevelCelebrationStarCtrl>> pool) override { _pool = std::move(pool); }
    void Initialize(std::weak_ptr<SceneObjectPool<LevelCelebrationStarCtrl>> pool) override {
        _pool = std::move(pool);
    }
    void OnGet() override {}
    void OnRelease() override { StopOrbit(); }
    void OnInstanceDestroy() override {}
    void Release() override;

protected:
    void Update() override;
    void OnDestroy() override { KillTweens(); }

private:
    void OrbitStep(float deltaTime);
    void Collect();
    void KillTweens();
    engine::TweenPtr TweenValue(float& value, float end, float duration, EaseUtils::EaseType ease);

    float _baseOrbitAngle = 0.0f;
    float _orbitAngle = 0.0f;
    bool _orbiting = false;
    engine::Ref<engine::SceneObject> _orbitTarget;
    std::vector<engine::TweenPtr> _tweens;
    PulseScaleToTargetTweenPlayer _pulsePlayer;
    std::weak_ptr<SceneObjectPool<LevelCelebrationStarCtrl>> _pool;
};

}  // namespace lexiburst
