/*
 * Places the target at this behaviour's position, clamped to the camera view, then runs a scale
 * and a move tween side by side. A new Trigger replaces the animation still running, and
 * completion raises the event before the optional callback.
 */
#include "foundation/widgets/floating_text_ctrl.h"

#include "engine/camera/camera.h"
#include "engine/physics2d/object_bounds.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/text.h"
#include "foundation/math/bound_utils.h"

namespace lexiburst {

void FloatingTextCtrl::SetText(const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

void FloatingTextCtrl::Trigger() {
    engine::SceneObject* target = targetTransform.Get();
    if (!target) return;
    engine::Transform& animated = target->transform();
    animated.localScale = engine::Vector3::zero();

    engine::Vector2 start = transform().position().xy();
    // The gameplay camera is the scene's main camera.
    if (const engine::Camera* camera = engine::Camera::main())
        start = BoundUtils::ClampBoundsWithinBounds(start, engine::GetObjectBounds(*target), camera->viewportBounds(),
                                                    screenPadding);
    animated.SetPosition({start.x, start.y, 0.0f});

    if (_animation) _animation->Kill(false);
    auto scale = engine::Tweens::Scale(animated, targetScale, duration);
    scale->SetEase(scaleEase);
    // The end point builds on the clamped start: from (2, 3) an offset of (0, 1, 0) ends at (2, 4,
    // 0).
    auto move = engine::Tweens::Move(
        animated, {start.x + moveOffset.x, start.y + moveOffset.y, moveOffset.z}, duration);
    move->SetEase(moveEase);
    auto sequence = engine::Tweens::Sequence();
    sequence->Append(scale).Join(move);
    sequence->SetLink(*this).OnComplete([this] {
        // Cleared before the listeners run, so an animation that one of them starts with Trigger
        // stays recorded.
        _animation.reset();
        onComplete.Raise();
        if (dynamicOnComplete) dynamicOnComplete();
    });
    _animation = sequence;
}

}  // namespace lexiburst
