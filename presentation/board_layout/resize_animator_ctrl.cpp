/*
 * Records each rectangle's starting and enlarged size in Start, then tweens towards one set or the
 * other as TriggerResize flips the state. Start has to run first, because a rectangle without a
 * recorded size is skipped by both the animation and the reset. ResizeRoutine keeps its tweens
 * listed until the longest has had its time, which lets StopResize cut them short.
 */
#include "presentation/board_layout/resize_animator_ctrl.h"

#include <algorithm>

#include "engine/tweens/tweens.h"

namespace lexiburst {

void ResizeAnimatorCtrl::Start() {
    for (const ResizeContainer& container : objectsToResize) {
        const engine::RectTransform* rect = container.obj.Get();
        if (!rect) continue;
        objectInitialSizes[rect] = rect->sizeDelta();
        objectResizeSizes[rect] = rect->sizeDelta() + container.resizeAdditive;
    }
    _resized = false;
}

void ResizeAnimatorCtrl::TriggerResize() {
    // Flipped before the routine starts, because the routine reads it to choose the objects to
    // switch and the target sizes.
    _resized = !_resized;
    StopResize();
    resizeRoutine = StartRoutine(ResizeRoutine());
}

void ResizeAnimatorCtrl::StopResize() {
    if (resizeRoutine.IsRunning()) StopRoutine(resizeRoutine);
    // Stopping the routine does not stop the tweens it started; left alone, they would compete
    // with those of the next resize.
    for (const engine::TweenPtr& tween : tweens) tween->Kill(false);
    tweens.clear();
}

void ResizeAnimatorCtrl::SetActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

engine::Routine ResizeAnimatorCtrl::ResizeRoutine() {
    SetActive(resizeObjectsToEnable, _resized);
    SetActive(resizeObjectsToDisable, !_resized);
    co_await engine::NextFrame{};
    const auto& sizes = _resized ? objectResizeSizes : objectInitialSizes;
    float longest = 0.0f;
    for (const ResizeContainer& container : objectsToResize) {
        engine::RectTransform* rect = container.obj.Get();
        if (!rect) continue;
        const auto size = sizes.find(rect);
        if (size == sizes.end()) continue;
        auto tween = engine::Tweens::Size(*rect, size->second, container.resizeDuration);
        tween->SetEase(EaseUtils::GetEaseFunction(container.resizeEase));
        tweens.push_back(tween);
        longest = std::max(longest, container.resizeDuration);
    }
    // Durations of 0.2 and 0.5 keep resizing() true for 0.5 seconds after the frame above.
    co_await engine::WaitForSeconds{longest};
    tweens.clear();
}

void ResizeAnimatorCtrl::ResetDisplay() {
    _resized = false;
    for (const ResizeContainer& container : objectsToResize) {
        engine::RectTransform* rect = container.obj.Get();
        if (!rect) continue;
        if (const auto size = objectInitialSizes.find(rect); size != objectInitialSizes.end())
            rect->SetSizeDelta(size->second);
    }
    SetActive(resizeObjectsToEnable, false);
    SetActive(resizeObjectsToDisable, true);
}

}  // namespace lexiburst
