/*
 * Plays a curved move by driving a virtual 0 to 1 tween and placing the transform at the matching
 * point of a quadratic curve. Play fixes the two ends, derives the control point from them, and
 * derives the duration from all three. These are captured by value, so later changes to the record
 * or the target's position do not bend a running arc. GetDuration goes through the same steps
 * without moving anything, which keeps its answer equal to what Play uses.
 */
#include "presentation/tweens/arc_path_tween_player.h"

#include <algorithm>
#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "presentation/tweens/tween_player_support.h"

namespace lexiburst {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr Vector3 kWorldUp{0.0f, 1.0f, 0.0f};
constexpr Vector3 kWorldForward{0.0f, 0.0f, 1.0f};

// 1 when the two values lie on one line along this axis, falling to 0 at
// the threshold apart.
float Alignment(float a, float b, float threshold) {
    // Values 1 and 3 with threshold 4 give ratio 0.5 and so alignment 0.5. A zero threshold gives
    // ratio 0, which counts as fully aligned.
    const float ratio = threshold != 0.0f ? std::fabs(a - b) / threshold : 0.0f;
    if (!(ratio >= 0.0f)) return 1.0f;  // a negative (or undefined) ratio counts as aligned
    return 1.0f - std::min(ratio, 1.0f);
}

// Turns the transform along the chord from the point at t to one slightly ahead. At t = 1 both
// points coincide, the direction is zero and the last rotation stays.
void LookAlong(engine::Transform& transform, Vector3 from, Vector3 to, Vector3 control, float t,
               const ArcPathTweenData& data) {
    if (!data.lookAt) return;
    const float ahead = std::clamp(t + std::max(data.lookAhead, 0.0001f), 0.0f, 1.0f);
    const Vector3 direction = ArcPathTweenPlayer::EvaluatePosition(from, to, control, ahead) -
                              ArcPathTweenPlayer::EvaluatePosition(from, to, control, t);
    if (direction.sqrMagnitude() < 1e-12f) return;
    Vector3 forward = data.forwardDirection.normalized();
    if (data.forwardDirection == Vector3::zero() || forward == Vector3::zero()) forward = kWorldForward;
    // The inverse first brings the authored forward axis onto +z, then the look rotation takes +z
    // to the travel direction, so a sprite drawn facing another axis still points along the path.
    transform.SetRotation(engine::Quaternion::LookRotation(direction.normalized(), kWorldUp) *
                          engine::Quaternion::Inverse(engine::Quaternion::LookRotation(forward, kWorldUp)));
}

}  // namespace

ArcPathTweenPlayer::ArcLine ArcPathTweenPlayer::GetArcLine(const engine::Transform& target,
                                                           const ArcPathTweenData& data,
                                                           const ArcPathTweenOverride& overrides) {
    // Read once, before Play moves the target. At x = 1, a relative start of 2 gives 3, and a
    // relative end of 5 then gives 8.
    const Vector3 now = target.position();
    const Vector3 startBase = TweenPlayerSupport::Pick(overrides.FromValue, data.moveFromValues);
    const Vector3 endBase = TweenPlayerSupport::Pick(overrides.ToValue, data.moveToValues);
    ArcLine line;
    line.From = (data.moveFromCurrent ? now : startBase) + (data.fromIsRelative ? now : Vector3::zero());
    // A relative end is relative to the start point.
    line.To = (data.moveToCurrent ? now : endBase) + (data.toIsRelative ? line.From : Vector3::zero());
    return line;
}

Vector3 ArcPathTweenPlayer::GetControlPoint(const ArcLine& line, const ArcPathTweenData& data) {
    const Vector2 from = line.From.xy();
    const Vector2 to = line.To.xy();
    const Vector2 d = to - from;
    const float length = d.magnitude();
    float width = data.arcWidth;
    if (data.scaleArcWidthAsAxesAlign) {
        const float threshold = data.axisAlignDampeningThreshold;
        // The better aligned axis decides. With full alignment and a dampening factor of 0.75, a
        // width of 2 shrinks to 0.5.
        const float aligned = std::max(Alignment(from.x, to.x, threshold), Alignment(from.y, to.y, threshold));
        width = data.arcWidth * (1.0f - data.axisAlignDampeningFactor * aligned);
    }
    if (data.scaleArcWidthWithDistance) {
        // A length of 3 against a threshold of 6 halves the width; from the threshold on it stays
        // whole, as it does with a zero threshold.
        const float ratio = data.distanceThreshold != 0.0f ? length / data.distanceThreshold : 1.0f;
        width *= std::clamp(ratio, 0.0f, 1.0f);
    }
    const Vector2 middle = from + d * data.arcWeight;
    // Coinciding ends have no normal; the zero vector avoids a division by zero and leaves no
    // sideways bend.
    const Vector2 normal = length > 0.00001f ? Vector2{-d.y, d.x} / length : Vector2{};
    // The sign follows the x direction, so a positive width bulges towards +y both ways. From
    // (0,0) to (4,0) with width 1 and weight 0.5 the normal is (0,1), side is -1 and the control
    // is (2,1); the way back has normal (0,-1), side 1 and the same control.
    float side = from.x < to.x ? -1.0f : 1.0f;
    if (data.flipArcDirection) side = -side;
    const Vector2 control = middle - normal * (width * side);
    return {control.x, control.y, line.From.z + (line.To.z - line.From.z) * data.arcWeight};
}

float ArcPathTweenPlayer::Duration(const ArcLine& line, Vector3 control, const ArcPathTweenData& data) {
    if (!data.isSpeedBased) return data.duration;
    // When speed-based, the authored duration sets no length, but zero or less still makes the
    // move instant. Legs of 3 and 5 at speed 4 take 2 seconds.
    if (data.duration <= 0.0f || data.speed <= 0.0f) return 0.0f;
    // The control polygon's length stands for the arc's.
    return (Vector3::Distance(control, line.From) + Vector3::Distance(line.To, control)) / data.speed;
}

Vector3 ArcPathTweenPlayer::EvaluatePosition(Vector3 from, Vector3 to, Vector3 control, float t) {
    const Vector3 a = from + (control - from) * t;
    const Vector3 c = control + (to - control) * t;
    // An easing that overshoots to t = 1.1 stops this mix at c, so the point runs straight on
    // along the last leg.
    const Vector3 b = a + (c - a) * std::clamp(t, 0.0f, 1.0f);
    return {b.x, b.y, from.z + (to.z - from.z) * t};
}

float ArcPathTweenPlayer::GetDuration(engine::Object* target, const ArcPathTweenData& data,
                                      const ArcPathTweenOverride& overrides) const {
    engine::Transform* transform = TweenPlayerSupport::TransformOf(target);
    if (!transform) return 0.0f;
    const ArcLine line = GetArcLine(*transform, data, overrides);
    return Duration(line, GetControlPoint(line, data), data);
}

engine::TweenPtr ArcPathTweenPlayer::Play(engine::Object* target, const ArcPathTweenData& data,
                                          const ArcPathTweenOverride& overrides) const {
    using S = TweenPlayerSupport;
    engine::Transform* transform = S::TransformOf(target);
    if (!transform) return nullptr;
    const ArcLine line = GetArcLine(*transform, data, overrides);
    const Vector3 control = GetControlPoint(line, data);
    const float duration = Duration(line, control, data);
    // Placed now rather than on the first update, so a delayed tween already waits at its start.
    transform->SetPosition(line.From);

    // The callback holds a bare transform pointer; this reference to its scene object is checked
    // before each use.
    engine::Ref<engine::SceneObject> owner(transform->sceneObject());
    auto tween = engine::Tweens::Virtual(0.0f, 1.0f, duration, [owner, transform, line, control, data](float t) {
        if (!owner) return;
        transform->SetPosition(EvaluatePosition(line.From, line.To, control, t));
        LookAlong(*transform, line.From, line.To, control, t, data);
    });
    tween->SetTarget(transform);
    if (transform->sceneObject()) tween->SetLink(*transform->sceneObject());
    S::ApplyEase(*tween, data);
    S::ApplyDelay(*tween, data);
    S::ApplyUpdateType(*tween, data);
    // Sets the starting rotation too, as the callback may not run until the delay is over.
    LookAlong(*transform, line.From, line.To, control, 0.0f, data);
    ApplyLoopSettings(*tween, data);
    return tween;
}

}  // namespace lexiburst
