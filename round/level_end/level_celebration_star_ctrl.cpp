/*
 * Moves one star through its celebration: a tweened spread from Spawn, then an orbit that Update
 * recomputes every frame, then collection and return to the pool. StartOrbit, FormUp and FlyIn
 * don't place the star themselves; they set or tween radius, speed and angle offset, and OrbitStep
 * turns those into a position. Running tweens are kept in one list, so a change of phase can stop
 * those of the phase before.
 */
#include "round/level_end/level_celebration_star_ctrl.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "foundation/math/ease_utils.h"
#include "presentation/indicators/indicator_landing_ctrl.h"
#include "round/level_end/level_celebration_star_visual_data.h"

namespace lexiburst {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Below this the ring is the centre itself.
constexpr float kCollectRadius = 0.1f;

}  // namespace

void LevelCelebrationStarCtrl::Spawn(engine::Vector3 center, engine::Vector3 target) {
    // A reused star may still carry an orbit or tweens from its last flight, which would pull it
    // away from the centre.
    StopOrbit();
    engine::Transform& own = transform();
    own.SetPosition(center);
    own.localPosition.z = 0.0f;
    own.SetLocalRotation(engine::Quaternion::identity());
    sceneObject()->SetAsLastSibling();
    onStarSpawned.Raise();
    const LevelCelebrationStarVisualData defaults;
    const LevelCelebrationStarVisualData& data = visualData ? *visualData : defaults;
    // Keeps the spread in the star's own plane, whatever depth the caller's target has.
    target.z = own.position().z;
    _tweens.push_back(engine::Tweens::Move(own, target, data.spawnSpreadDuration)
                          ->SetEase(EaseUtils::GetEaseFunction(data.spawnSpreadEase))
                          .shared_from_this());
    if (data.starSpawnScaleData)
        if (engine::SceneObject* root = orbitRoot.Get())
            if (engine::TweenPtr pulse = _pulsePlayer.Play(root, *data.starSpawnScaleData)) _tweens.push_back(pulse);
}

// A null target yields the world origin, and a canvas rectangle without a main camera falls
// through to its plain position.
engine::Vector3 LevelCelebrationStarCtrl::OrbitCenterOf(const engine::SceneObject* target) {
    if (!target) return engine::Vector3::zero();
    if (const auto* rect = target->GetComponent<engine::RectTransform>(); rect && engine::CanvasOf(target))
        if (const engine::Camera* camera = engine::Camera::main())
            return engine::RectTransformUtility::CenterInCameraWorld(*rect, camera);
    return target->transform().position();
}

void LevelCelebrationStarCtrl::StartOrbit(engine::Transform* target, float radius, float angle) {
    // Ends the spread from Spawn, which would otherwise write the position in competition with
    // OrbitStep.
    KillTweens();
    _orbitTarget = target ? target->sceneObject() : nullptr;
    TargetRadius = radius;
    OrbitSpeed = 0.0f;
    FormationAngleOffset = 0.0f;
    _baseOrbitAngle = angle;
    _orbitAngle = angle;
    _orbiting = true;
    onStarFlyToFormation.Raise();
}

// The value has to be a field of this star: the setter writes through a raw pointer and checks
// only that the star is still there.
engine::TweenPtr LevelCelebrationStarCtrl::TweenValue(float& value, float end, float duration,
                                                      EaseUtils::EaseType ease) {
    engine::Ref<LevelCelebrationStarCtrl> self(this);
    float* field = &value;
    auto tween = engine::Tweens::To([field] { return *field; },
                                    [self, field](float v) {
                                        if (self) *field = v;
                                    },
                                    end, duration);
    tween->SetEase(EaseUtils::GetEaseFunction(ease)).SetLink(*this);
    _tweens.push_back(tween);
    return tween;
}

// Call after StartOrbit, which kills running tweens and zeroes the speed and offset that are
// tweened here.
void LevelCelebrationStarCtrl::FormUp(float formationOffset) {
    const LevelCelebrationStarVisualData defaults;
    const LevelCelebrationStarVisualData& data = visualData ? *visualData : defaults;
    using E = EaseUtils::EaseType;
    TweenValue(TargetRadius, data.orbitRadius, data.formUpDuration, data.formUpRadiusEase);
    TweenValue(FormationAngleOffset, formationOffset, data.formUpDuration, data.formUpAngleEase);
    engine::Ref<LevelCelebrationStarCtrl> self(this);
    // Copied out because data may refer to the local defaults, which are gone by the time the
    // completion callback runs.
    const float cruise = data.orbitSpeed;
    const float blend = data.blendToOrbitDuration;
    const E blendEase = data.blendToOrbitSpeedEase;
    TweenValue(OrbitSpeed, data.formUpSpeed, data.formUpDuration, data.formUpSpeedEase)
        ->OnComplete([self, cruise, blend, blendEase] {
            // Goes through TweenValue so that the second tween also lands in _tweens and a later
            // KillTweens can stop it.
            if (self) self->TweenValue(self->OrbitSpeed, cruise, blend, blendEase);
        });
}

// Needs a star that is already orbiting, since only OrbitStep notices the shrunken ring and
// collects it. The formation offset stays at whatever value it had reached.
void LevelCelebrationStarCtrl::FlyIn() {
    const LevelCelebrationStarVisualData defaults;
    const LevelCelebrationStarVisualData& data = visualData ? *visualData : defaults;
    KillTweens();
    TweenValue(TargetRadius, 0.0f, data.moveToBadgeDuration, data.moveToBadgeRadiusEase);
    TweenValue(OrbitSpeed, data.moveToBadgeSpeed, data.moveToBadgeDuration,
               data.moveToBadgeSpeedEase);
}

void LevelCelebrationStarCtrl::StopOrbit() {
    _orbiting = false;
    _orbitTarget = nullptr;
    KillTweens();
}

void LevelCelebrationStarCtrl::Update() {
    if (_orbiting) OrbitStep(engine::Time::deltaTime);
}

void LevelCelebrationStarCtrl::OrbitStep(float deltaTime) {
    const bool clockwise = visualData ? visualData->orbitClockwise : true;
    // These fallbacks repeat the defaults of LevelCelebrationStarVisualData and have to change
    // along with them.
    const float release = visualData ? visualData->releaseRadius : 1.0f;
    _baseOrbitAngle += (clockwise ? -1.0f : 1.0f) * OrbitSpeed * deltaTime;
    // The travelled angle and the formation offset are summed apart, so tweening one never
    // disturbs the other. Clockwise at 90 degrees per second, a base of 30 becomes -15 after half
    // a second; an offset of -60 then puts the star at -75.
    _orbitAngle = _baseOrbitAngle + FormationAngleOffset;
    // Looked up anew each step, so the ring follows a target that moves.
    const engine::Vector3 center = OrbitCenterOf(_orbitTarget.Get());
    const float radians = _orbitAngle * kDegToRad;
    transform().SetPosition(center + engine::Vector3{std::cos(radians), std::sin(radians), 0.0f} * TargetRadius);
    transform().SetRotation(engine::Quaternion::identity());
    // The smaller of the two radii decides: with a releaseRadius of 1.0 the star is collected at
    // 0.1, before the tween reaches zero.
    if (TargetRadius <= kCollectRadius && TargetRadius <= release) Collect();
}

void LevelCelebrationStarCtrl::Collect() {
    // Read first, because StopOrbit clears the target.
    engine::SceneObject* target = _orbitTarget.Get();
    if (IndicatorLandingCtrl* landing = landingCtrl.Get()) landing->TriggerLanding(target ? &target->transform() : nullptr);
    onStarLandedAtBadge.Raise();
    // Not left to OnRelease, since without a pool Release merely deactivates the object.
    StopOrbit();
    Release();
}

void LevelCelebrationStarCtrl::KillTweens() {
    std::vector<engine::TweenPtr> tweens;
    // The list is emptied before the first Kill, so a callback that touches _tweens can't alter
    // the vector being walked.
    tweens.swap(_tweens);
    for (const auto& tween : tweens)
        if (tween) tween->Kill(false);
}

void LevelCelebrationStarCtrl::Release() {
    if (auto pool = _pool.lock()) {
        pool->Release(this);
    } else if (sceneObject()) {
        sceneObject()->SetActive(false);
    }
}

}  // namespace lexiburst
