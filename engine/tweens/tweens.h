#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/tweens/path_tween.h"
#include "engine/tweens/tween.h"
#include "engine/tweens/tween_sequence.h"
#include "engine/tweens/tweener.h"
#include "engine/tweens/vibration_tween.h"

namespace engine {

class Camera;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
struct Transform;

// How a rotation tween turns from its start to its end Euler angles.
enum class RotateMode {
    Fast,           // each angle the short way round: never more than half a turn
    FastBeyond360,  // each angle by the full difference: 0 to 720 turns twice
};

using FloatTween = std::shared_ptr<Tweener<float>>;
using Vector2Tween = std::shared_ptr<Tweener<Vector2>>;
using Vector3Tween = std::shared_ptr<Tweener<Vector3>>;
using ColorTween = std::shared_ptr<Tweener<Color>>;
using QuaternionTween = std::shared_ptr<Tweener<Quaternion>>;

// Makes tweens; each one starts playing at the next frame (see Tween). The
// tweens of a transform or a component have it as target and are linked to
// its object, so they die with it.
struct Tweens {
    // Any value through a getter and a setter.
    static FloatTween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                         float duration);
    static Vector2Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                           float duration);
    static Vector3Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                           float duration);
    static ColorTween To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                         engine::Color endValue, float duration);
    // A number of its own from `from` to `to`, handed to the callback.
    static FloatTween Virtual(float from, float to, float duration, std::function<void(float)> onUpdate);

    static Vector3Tween Move(Transform& transform, Vector3 endValue, float duration, bool snapping = false);
    static Vector3Tween LocalMove(Transform& transform, Vector3 endValue, float duration, bool snapping = false);
    static Vector2Tween AnchorMove(RectTransform& rect, Vector2 endValue, float duration, bool snapping = false);
    static Vector2Tween Size(RectTransform& rect, Vector2 endValue, float duration, bool snapping = false);
    static Vector3Tween Scale(Transform& transform, Vector3 endValue, float duration);
    static Vector3Tween Scale(Transform& transform, float endValue, float duration);
    // Turns the world (or local) Euler angles to the end ones.
    static Vector3Tween Rotate(Transform& transform, Vector3 endEulerAngles, float duration,
                               RotateMode mode = RotateMode::Fast);
    static Vector3Tween LocalRotate(Transform& transform, Vector3 endEulerAngles, float duration,
                                    RotateMode mode = RotateMode::Fast);
    // Turns the world (or local) rotation the shortest way to the end one.
    static QuaternionTween RotateQuaternion(Transform& transform, Quaternion endValue, float duration);
    static QuaternionTween LocalRotateQuaternion(Transform& transform, Quaternion endValue, float duration);
    // Moves the world position to the end in `numJumps` hops rising
    // `jumpPower` above the straight line.
    static Vector3Tween Jump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
                             bool snapping = false);

    static FloatTween OrthoSize(Camera& camera, float endValue, float duration);
    static FloatTween FillAmount(Image& image, float endValue, float duration);
    // Alpha only; the other channels stay as they are each step.
    static FloatTween Fade(CanvasGroup& group, float endAlpha, float duration);
    static FloatTween Fade(Graphic& graphic, float endAlpha, float duration);  // images and texts
    static FloatTween Fade(SpriteRenderer& sprite, float endAlpha, float duration);
    // The colour type is named in full in this struct: the member Color hides it.
    static ColorTween Color(Graphic& graphic, engine::Color endValue, float duration);
    static ColorTween Color(SpriteRenderer& sprite, engine::Color endValue, float duration);

    // Punches: to and fro from where the value stands, back to it at the end.
    static std::shared_ptr<VibrationTween> Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                                 float duration, const PunchSettings& settings);
    static std::shared_ptr<VibrationTween> PunchPosition(Transform& transform, float duration,
                                                         const PunchSettings& settings);
    static std::shared_ptr<VibrationTween> PunchScale(Transform& transform, float duration,
                                                      const PunchSettings& settings);
    static std::shared_ptr<VibrationTween> PunchRotation(Transform& transform, float duration,
                                                         const PunchSettings& settings);
    static std::shared_ptr<VibrationTween> PunchAnchor(RectTransform& rect, float duration,
                                                       const PunchSettings& settings);
    // Shakes: random jumps around where the value stands, back to it at the end.
    static std::shared_ptr<VibrationTween> Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                                 float duration, const ShakeSettings& settings);
    static std::shared_ptr<VibrationTween> ShakePosition(Transform& transform, float duration,
                                                         const ShakeSettings& settings);
    static std::shared_ptr<VibrationTween> ShakeAnchor(RectTransform& rect, float duration,
                                                       const ShakeSettings& settings);

    // Through the waypoints from the transform's world (or local) position;
    // a look-at turns its world (or local) rotation.
    static std::shared_ptr<PathTween> Path(Transform& transform, std::vector<Vector3> waypoints, float duration);
    static std::shared_ptr<PathTween> LocalPath(Transform& transform, std::vector<Vector3> waypoints,
                                                float duration);

    static std::shared_ptr<TweenSequence> Sequence();

    static int Kill(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const void* target, bool onlyPlaying = false);
    static int ActiveCount();
};

}  // namespace engine
