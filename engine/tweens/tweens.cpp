#include "engine/tweens/tweens.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/tweens/tween_runner.h"
#include "engine/ui/canvas_group.h"

namespace engine {

namespace {

// Exact at both ends, whatever the rounding in between.
float Mix(float a, float b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return a + (b - a) * t;
}
Vector2 Mix(Vector2 a, Vector2 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)}; }
Vector3 Mix(Vector3 a, Vector3 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t)}; }
Color Mix(Color a, Color b, float t) { return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)}; }

float Gap(float a, float b) { return std::fabs(b - a); }
float Gap(Vector2 a, Vector2 b) { return (b - a).magnitude(); }
float Gap(Vector3 a, Vector3 b) { return (b - a).magnitude(); }
float Gap(Color a, Color b) {
    const float r = b.r - a.r, g = b.g - a.g, bl = b.b - a.b, al = b.a - a.a;
    return std::sqrt(r * r + g * g + bl * bl + al * al);
}

template <typename T>
std::shared_ptr<Tweener> MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    struct State {
        std::function<T()> getter;
        std::function<void(T)> setter;
        T start{};
        T end{};
    };
    auto state = std::make_shared<State>(State{std::move(getter), std::move(setter), T{}, end});
    auto tween = Tweener::Create(
        duration, [state] { state->start = state->getter ? state->getter() : state->end; },
        [state](float eased) {
            if (state->setter) state->setter(Mix(state->start, state->end, eased));
        },
        [state] { return Gap(state->start, state->end); });
    TweenRunner::Add(tween);
    return tween;
}

TweenPtr OnTransform(Transform& t, TweenPtr tween) {
    tween->SetTarget(&t);
    if (t.sceneObject()) tween->SetLink(*t.sceneObject());
    return tween;
}

}  // namespace

TweenPtr Tweens::To(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
    return MakeValue<float>(std::move(g), std::move(s), end, duration);
}
TweenPtr Tweens::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float duration) {
    return MakeValue<Vector2>(std::move(g), std::move(s), end, duration);
}
TweenPtr Tweens::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float duration) {
    return MakeValue<Vector3>(std::move(g), std::move(s), end, duration);
}
TweenPtr Tweens::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float duration) {
    return MakeValue<Color>(std::move(g), std::move(s), end, duration);
}

TweenPtr Tweens::Move(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return OnTransform(t, MakeValue<Vector3>([p] { return p->position(); }, [p](Vector3 v) { p->SetPosition(v); },
                                             end, duration));
}

TweenPtr Tweens::LocalMove(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return OnTransform(t, MakeValue<Vector3>([p] { return p->localPosition; },
                                             [p](Vector3 v) { p->localPosition = v; }, end, duration));
}

TweenPtr Tweens::Scale(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return OnTransform(t, MakeValue<Vector3>([p] { return p->localScale; }, [p](Vector3 v) { p->localScale = v; },
                                             end, duration));
}

TweenPtr Tweens::Scale(Transform& t, float end, float duration) { return Scale(t, Vector3::one() * end, duration); }

TweenPtr Tweens::Rotate(Transform& t, Vector3 end, float duration) {
    Transform* p = &t;
    return OnTransform(t, MakeValue<Vector3>([p] { return p->localEulerAngles(); },
                                             [p](Vector3 v) { p->SetLocalEulerAngles(v); }, end, duration));
}

TweenPtr Tweens::Fade(CanvasGroup& group, float end, float duration) {
    CanvasGroup* g = &group;
    auto tween = MakeValue<float>([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, end, duration);
    tween->SetTarget(g);
    tween->SetLink(group);
    return tween;
}

std::shared_ptr<PathTween> Tweens::Path(Transform& t, std::vector<Vector3> waypoints, float duration) {
    Transform* p = &t;
    auto tween = PathTween::Create(std::move(waypoints), duration, [p] { return p->position(); },
                                   [p](Vector3 v) { p->SetPosition(v); });
    TweenRunner::Add(tween);
    OnTransform(t, tween);
    return tween;
}

std::shared_ptr<PathTween> Tweens::LocalPath(Transform& t, std::vector<Vector3> waypoints, float duration) {
    Transform* p = &t;
    auto tween = PathTween::Create(std::move(waypoints), duration, [p] { return p->localPosition; },
                                   [p](Vector3 v) { p->localPosition = v; });
    TweenRunner::Add(tween);
    OnTransform(t, tween);
    return tween;
}

std::shared_ptr<TweenSequence> Tweens::Sequence() {
    auto sequence = TweenSequence::Create();
    TweenRunner::Add(sequence);
    return sequence;
}

int Tweens::Kill(const void* target, bool complete) { return TweenRunner::Kill(target, complete); }
int Tweens::KillAll(bool complete) { return TweenRunner::KillAll(complete); }
bool Tweens::IsTweening(const void* target, bool onlyPlaying) { return TweenRunner::IsTweening(target, onlyPlaying); }
int Tweens::ActiveCount() { return TweenRunner::ActiveCount(); }

}  // namespace engine
