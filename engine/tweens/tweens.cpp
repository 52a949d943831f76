/*
 * Factories that pair a getter and a setter for one property with a tween, hand it to TweenRunner
 * and return it for further settings. Value tweens pass through MakeValue, punches and shakes
 * through Added, while the path and sequence factories register their own; OnTransform or
 * OnComponent then sets the target that Kill is given and the link to the object. The lambdas hold
 * raw pointers, so they do not keep a transform or component alive. Getters are not called here
 * but when the tween needs a value, so a value tween normally starts from where the property
 * stands at start-up.
 */
#include "engine/tweens/tweens.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween_runner.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/renderer.h"

namespace engine {

namespace {

template <typename T>
std::shared_ptr<Tweener<T>> MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end,
                                      float duration) {
    auto tween = Tweener<T>::Create(std::move(getter), std::move(setter), end, duration);
    // Registered before the caller has set target, link, snapping or shape. That works because the
    // runner and the caller get the same shared tween, and it does not start until a later frame.
    TweenRunner::Add(tween);
    return tween;
}

template <typename P>
P OnTransform(Transform& t, P tween) {
    tween->SetTarget(&t);
    // A transform without a scene object gets a target but no link, so nothing here ends the tween
    // with it; whoever owns such a transform has to kill the tween before the transform goes away.
    if (t.sceneObject()) tween->SetLink(*t.sceneObject());
    return tween;
}

// The target is the component as its own type, the pointer callers kill by.
template <typename C, typename P>
P OnComponent(C& c, P tween) {
    // The address is that of the type named in the factory's signature: fading an Image through
    // the Graphic overload stores the address of its Graphic part, which is the one to kill by.
    tween->SetTarget(static_cast<const void*>(&c));
    tween->SetLink(c);
    return tween;
}

// Each angle's change wrapped into [-180, 180]: the short way round. A half
// turn read back from a rotation comes with rounding either side of 180, so
// it keeps the way it was asked for rather than flip with the rounding.
float ShortWay(float change) {
    constexpr float kHalfTurnSlack = 1e-3f;
    // fmod keeps the sign and leaves less than one full turn, so one correction is enough: 350
    // becomes -10, -270 becomes 90, and 540 becomes 180, which stays as it is.
    float d = std::fmod(change, 360.0f);
    if (d > 180.0f + kHalfTurnSlack) d -= 360.0f;
    if (d < -180.0f - kHalfTurnSlack) d += 360.0f;
    return d;
}

Tweener<Vector3>::Shape RotationShape(RotateMode mode) {
    // With no shape, Tweener::Apply mixes the raw angles, which is what keeps whole turns such as
    // 0 to 720.
    if (mode == RotateMode::FastBeyond360) return nullptr;
    return [](const Vector3& start, const Vector3& end, float t) {
        // The tween finishes at start plus the wrapped change, not at the given numbers: from 350
        // to 10 the difference of -340 wraps to 20, so it ends at 370, the same direction as 10.
        const Vector3 change{ShortWay(end.x - start.x), ShortWay(end.y - start.y), ShortWay(end.z - start.z)};
        return tween_values::Mix(start, start + change, t);
    };
}

template <typename Owner>
FloatTween FadeColor(Owner* owner, float end, float duration) {
    // Reads the colour afresh at each step and replaces only alpha, so a change made to red, green
    // or blue while the fade runs is kept.
    return MakeValue<float>([owner] { return owner->color.a; }, [owner](float a) { owner->color.a = a; }, end,
                            duration);
}

template <typename Owner>
ColorTween TintColor(Owner* owner, Color end, float duration) {
    // Writes all four channels, alpha included. Run together with a fade on the same owner,
    // whichever steps later decides the alpha.
    return MakeValue<Color>([owner] { return owner->color; }, [owner](Color c) { owner->color = c; }, end, duration);
}

std::shared_ptr<VibrationTween> Added(std::shared_ptr<VibrationTween> tween) {
    TweenRunner::Add(tween);
    return tween;
}

}  // namespace

// The To overloads set neither target nor link. Whatever the getter and setter refer to must
// outlive the tween, unless the caller sets a link or kills it in time.
FloatTween Tweens::To(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
    return MakeValue<float>(std::move(g), std::move(s), end, duration);
}
Vector2Tween Tweens::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float duration) {
    return MakeValue<Vector2>(std::move(g), std::move(s), end, duration);
}
Vector3Tween Tweens::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float duration) {
    return MakeValue<Vector3>(std::move(g), std::move(s), end, duration);
}
ColorTween Tweens::To(std::function<engine::Color()> g, std::function<void(engine::Color)> s, engine::Color end,
                      float duration) {
    return MakeValue<engine::Color>(std::move(g), std::move(s), end, duration);
}

FloatTween Tweens::Virtual(float from, float to, float duration, std::function<void(float)> onUpdate) {
    // Held by both lambdas, so the number lives as long as the tween does. The getter yields
    // `from` at start-up and afterwards the last value written, even when there is no callback.
    auto value = std::make_shared<float>(from);
    return MakeValue<float>([value] { return *value; },
                            [value, onUpdate = std::move(onUpdate)](float v) {
                                *value = v;
                                if (onUpdate) onUpdate(v);
                            },
                            to, duration);
}

Vector3Tween Tweens::Move(Transform& t, Vector3 end, float duration, bool snapping) {
    Transform* p = &t;
    // The position is read through the getter at start-up, so a move placed late in a sequence
    // sets off from wherever the earlier items have left the transform.
    auto tween = MakeValue<Vector3>([p] { return p->position(); }, [p](Vector3 v) { p->SetPosition(v); }, end,
                                    duration);
    tween->SetSnapping(snapping);
    return OnTransform(t, tween);
}

Vector3Tween Tweens::LocalMove(Transform& t, Vector3 end, float duration, bool snapping) {
    Transform* p = &t;
    auto tween = MakeValue<Vector3>([p] { return p->localPosition; }, [p](Vector3 v) { p->localPosition = v; }, end,
                                    duration);
    tween->SetSnapping(snapping);
    return OnTransform(t, tween);
}

Vector2Tween Tweens::AnchorMove(RectTransform& rect, Vector2 end, float duration, bool snapping) {
    RectTransform* r = &rect;
    auto tween = MakeValue<Vector2>([r] { return r->anchoredPosition(); },
                                    [r](Vector2 v) { r->SetAnchoredPosition(v); }, end, duration);
    tween->SetSnapping(snapping);
    return OnComponent(rect, tween);
}

Vector2Tween Tweens::Size(RectTransform& rect, Vector2 end, float duration, bool snapping) {
    RectTransform* r = &rect;
    auto tween = MakeValue<Vector2>([r] { return r->sizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, end,
                                    duration);
    tween->SetSnapping(snapping);
    return OnComponent(rect, tween);
}

Vector3Tween Tweens::Scale(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return OnTransform(t, MakeValue<Vector3>([p] { return p->localScale; }, [p](Vector3 v) { p->localScale = v; },
                                             end, duration));
}

// One factor for all three axes: 2 scales to (2, 2, 2), whatever the proportions were before.
Vector3Tween Tweens::Scale(Transform& t, float end, float duration) { return Scale(t, Vector3::one() * end, duration); }

// Under parents that do not turn, world angles are the local ones: set and
// read as angles, they stay the numbers given (a half turn reads 180, not
// 180 and a rounding).
bool TurnsWithWorld(const Transform& t) {
    // A transform with no scene object or no parent counts as unturned, as its local and world
    // rotations are then the same.
    const SceneObject* parent = t.sceneObject() ? t.sceneObject()->parent() : nullptr;
    return !parent || parent->transform().rotation() == Quaternion::identity();
}

Vector3Tween Tweens::Rotate(Transform& t, Vector3 end, float duration, RotateMode mode) {
    Transform* p = &t;
    auto tween = MakeValue<Vector3>(
        [p] { return TurnsWithWorld(*p) ? p->localEulerAngles() : p->eulerAngles(); },
        [p](Vector3 v) {
            if (TurnsWithWorld(*p))
                p->SetLocalEulerAngles(v);
            else
                p->SetRotation(Quaternion::Euler(v));
        },
        end, duration);
    // The shape works on angles, so it serves both ways of writing them; under FastBeyond360 it is
    // empty and the angles mix straight.
    tween->SetShape(RotationShape(mode));
    return OnTransform(t, tween);
}

Vector3Tween Tweens::LocalRotate(Transform& t, Vector3 end, float duration, RotateMode mode) {
    Transform* p = &t;
    auto tween = MakeValue<Vector3>([p] { return p->localEulerAngles(); },
                                    [p](Vector3 v) { p->SetLocalEulerAngles(v); }, end, duration);
    tween->SetShape(RotationShape(mode));
    return OnTransform(t, tween);
}

QuaternionTween Tweens::RotateQuaternion(Transform& t, Quaternion end, float duration) {
    Transform* p = &t;
    // Mixes rotations rather than angles, so no shape is needed, and whole extra turns cannot be
    // expressed; Rotate with FastBeyond360 is the one for those.
    return OnTransform(t, MakeValue<Quaternion>([p] { return p->rotation(); },
                                                [p](Quaternion q) { p->SetRotation(q); }, end, duration));
}

QuaternionTween Tweens::LocalRotateQuaternion(Transform& t, Quaternion end, float duration) {
    Transform* p = &t;
    return OnTransform(t, MakeValue<Quaternion>([p] { return p->localRotation(); },
                                                [p](Quaternion q) { p->SetLocalRotation(q); }, end, duration));
}

Vector3Tween Tweens::Jump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration, bool snapping) {
    // Move already registers the tween and sets its target, link and snapping; only the shape is
    // added here. Snapping rounds what the shape returns, so the height of a hop is rounded too.
    auto tween = Move(t, end, duration, snapping);
    // Zero or negative counts still give one hop.
    const float hops = static_cast<float>(std::max(numJumps, 1));
    tween->SetShape([jumpPower, hops](const Vector3& start, const Vector3& finish, float eased) {
        // Uses the unclamped progress, so an ease that overshoots still carries the transform past
        // the end along the line.
        Vector3 value = tween_values::Mix(start, finish, eased);
        // One parabola per hop, each touching the line at its ends.
        const float along = std::clamp(eased, 0.0f, 1.0f) * hops;
        // How far the current hop has come, from 0 up to 1. With 2 hops, progress 0.25 gives along
        // 0.5 and f 0.5, the top of the first hop; progress 0.5 gives along 1 and f 0, the landing
        // between the two.
        const float f = along - std::floor(along);
        // 4 * f * (1 - f) peaks at 1 when f is 0.5, so jumpPower is the full height above the
        // line. At both ends and beyond them no height is added, so the jump finishes exactly on
        // its end value.
        if (eased > 0.0f && eased < 1.0f) value.y += jumpPower * 4.0f * f * (1.0f - f);
        return value;
    });
    return tween;
}

FloatTween Tweens::OrthoSize(Camera& camera, float end, float duration) {
    Camera* c = &camera;
    return OnComponent(camera, MakeValue<float>([c] { return c->orthographicSize; },
                                                [c](float v) { c->orthographicSize = v; }, end, duration));
}

FloatTween Tweens::FillAmount(Image& image, float end, float duration) {
    Image* i = &image;
    return OnComponent(image, MakeValue<float>([i] { return i->fillAmount(); },
                                               [i](float v) { i->SetFillAmount(v); }, end, duration));
}

FloatTween Tweens::Fade(CanvasGroup& group, float end, float duration) {
    CanvasGroup* g = &group;
    // Alpha is a plain field of the group here, unlike the graphic and sprite fades, which go
    // through the alpha of a colour.
    return OnComponent(group,
                       MakeValue<float>([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, end, duration));
}

FloatTween Tweens::Fade(Graphic& graphic, float end, float duration) {
    return OnComponent(graphic, FadeColor(&graphic, end, duration));
}

FloatTween Tweens::Fade(SpriteRenderer& sprite, float end, float duration) {
    return OnComponent(sprite, FadeColor(&sprite, end, duration));
}

ColorTween Tweens::Color(Graphic& graphic, engine::Color end, float duration) {
    return OnComponent(graphic, TintColor(&graphic, end, duration));
}

ColorTween Tweens::Color(SpriteRenderer& sprite, engine::Color end, float duration) {
    return OnComponent(sprite, TintColor(&sprite, end, duration));
}

std::shared_ptr<VibrationTween> Tweens::Punch(std::function<Vector3()> g, std::function<void(Vector3)> s,
                                              float duration, const PunchSettings& settings) {
    // Like the To overloads, this form sets no target or link; the transform and rect versions
    // below call it and then add both.
    return Added(VibrationTween::Punch(std::move(g), std::move(s), duration, settings));
}

std::shared_ptr<VibrationTween> Tweens::PunchPosition(Transform& t, float duration, const PunchSettings& settings) {
    Transform* p = &t;
    // Works on the local position, so the punch stays relative to a parent that moves meanwhile.
    return OnTransform(t, Punch([p] { return p->localPosition; }, [p](Vector3 v) { p->localPosition = v; }, duration,
                                settings));
}

std::shared_ptr<VibrationTween> Tweens::PunchScale(Transform& t, float duration, const PunchSettings& settings) {
    Transform* p = &t;
    return OnTransform(
        t, Punch([p] { return p->localScale; }, [p](Vector3 v) { p->localScale = v; }, duration, settings));
}

std::shared_ptr<VibrationTween> Tweens::PunchRotation(Transform& t, float duration, const PunchSettings& settings) {
    Transform* p = &t;
    // Reads and writes local Euler angles as plain numbers, with none of the wrapping that
    // RotationShape does.
    return OnTransform(t, Punch([p] { return p->localEulerAngles(); },
                                [p](Vector3 v) { p->SetLocalEulerAngles(v); }, duration, settings));
}

std::shared_ptr<VibrationTween> Tweens::PunchAnchor(RectTransform& rect, float duration,
                                                    const PunchSettings& settings) {
    RectTransform* r = &rect;
    // The vibration works in three dimensions: the anchored position is widened to a Vector3 for
    // it, and xy() drops the depth again on writing.
    return OnComponent(rect, Punch([r] { return Vector3(r->anchoredPosition()); },
                                   [r](Vector3 v) { r->SetAnchoredPosition(v.xy()); }, duration, settings));
}

std::shared_ptr<VibrationTween> Tweens::Shake(std::function<Vector3()> g, std::function<void(Vector3)> s,
                                              float duration, const ShakeSettings& settings) {
    return Added(VibrationTween::Shake(std::move(g), std::move(s), duration, settings));
}

std::shared_ptr<VibrationTween> Tweens::ShakePosition(Transform& t, float duration, const ShakeSettings& settings) {
    Transform* p = &t;
    return OnTransform(t, Shake([p] { return p->localPosition; }, [p](Vector3 v) { p->localPosition = v; }, duration,
                                settings));
}

std::shared_ptr<VibrationTween> Tweens::ShakeAnchor(RectTransform& rect, float duration,
                                                    const ShakeSettings& settings) {
    // A copy, because the caller's settings are const and may serve other shakes that do use
    // depth.
    ShakeSettings flat = settings;
    flat.strength.z = 0.0f;  // an anchored position has no depth
    RectTransform* r = &rect;
    return OnComponent(rect, Shake([r] { return Vector3(r->anchoredPosition()); },
                                   [r](Vector3 v) { r->SetAnchoredPosition(v.xy()); }, duration, flat));
}

std::shared_ptr<PathTween> Tweens::Path(Transform& t, std::vector<Vector3> waypoints, float duration) {
    Transform* p = &t;
    // Reading, moving and turning all use world space here, and LocalPath uses local space for all
    // three. Mixing them would start the path at the wrong point under a moved or turned parent.
    auto tween = PathTween::Create(
        std::move(waypoints), duration, [p] { return p->position(); }, [p](Vector3 v) { p->SetPosition(v); },
        [p](Quaternion q) { p->SetRotation(q); });
    TweenRunner::Add(tween);
    return OnTransform(t, tween);
}

std::shared_ptr<PathTween> Tweens::LocalPath(Transform& t, std::vector<Vector3> waypoints, float duration) {
    Transform* p = &t;
    auto tween = PathTween::Create(
        std::move(waypoints), duration, [p] { return p->localPosition; }, [p](Vector3 v) { p->localPosition = v; },
        [p](Quaternion q) { p->SetLocalRotation(q); });
    TweenRunner::Add(tween);
    return OnTransform(t, tween);
}

std::shared_ptr<TweenSequence> Tweens::Sequence() {
    auto sequence = TweenSequence::Create();
    // Registered while still empty, so it has to be filled before its first step: once it has
    // started, further items are refused. Tweens made by these factories are registered too, but
    // once placed they are driven by the sequence, as the runner steps top-level tweens only.
    TweenRunner::Add(sequence);
    return sequence;
}

// Matches the stored target address, so tweens made by To, Virtual or Sequence are found only if
// the caller has given them a target.
int Tweens::Kill(const void* target, bool complete) { return TweenRunner::Kill(target, complete); }
int Tweens::KillAll(bool complete) { return TweenRunner::KillAll(complete); }
bool Tweens::IsTweening(const void* target, bool onlyPlaying) { return TweenRunner::IsTweening(target, onlyPlaying); }
int Tweens::ActiveCount() { return TweenRunner::ActiveCount(); }

}  // namespace engine
