#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/tweens/path_tween.h"
#include "engine/tweens/tween.h"
#include "engine/tweens/tween_sequence.h"
#include "engine/tweens/tweener.h"

namespace engine {

class CanvasGroup;
struct Transform;

// Makes tweens; each one starts playing at the next frame (see Tween). The
// tweens of a transform or a canvas group have it as target and are linked
// to its object.
struct Tweens {
    static TweenPtr To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                       float duration);
    static TweenPtr To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                       float duration);
    static TweenPtr To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                       float duration);
    static TweenPtr To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                       float duration);

    static TweenPtr Move(Transform& transform, Vector3 endValue, float duration);
    static TweenPtr LocalMove(Transform& transform, Vector3 endValue, float duration);
    static TweenPtr Scale(Transform& transform, Vector3 endValue, float duration);
    static TweenPtr Scale(Transform& transform, float endValue, float duration);
    // Turns the local Euler angles, component by component.
    static TweenPtr Rotate(Transform& transform, Vector3 endEulerAngles, float duration);
    static TweenPtr Fade(CanvasGroup& group, float endAlpha, float duration);

    // Through the waypoints from the transform's world (or local) position.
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
