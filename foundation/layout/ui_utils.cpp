/*
 * Gives a list of widgets the same listener or sprite, and changes a rectangle's pivot or anchors
 * without moving it. Both rectangle helpers read the old value before they set the new one, then
 * shift the anchored position by the difference times a size: the rectangle's own for the pivot,
 * its parent's for the anchors.
 */
#include "foundation/layout/ui_utils.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace lexiburst {

namespace {

engine::Vector2 Times(engine::Vector2 a, engine::Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

void UiUtils::AddListener(std::span<engine::Button* const> buttons, const std::function<void()>& onClick) {
    for (engine::Button* button : buttons)
        if (button && button->IsAlive()) (void)button->onClick.Add(onClick);
}

void UiUtils::AssignSprite(std::span<engine::Image* const> images, const std::shared_ptr<engine::Sprite>& sprite) {
    for (engine::Image* image : images)
        if (image && image->IsAlive()) image->sprite = sprite;
}

void UiUtils::SetPivotPreservePosition(engine::RectTransform* rectTransform, engine::Vector2 newPivot) {
    if (!rectTransform || !rectTransform->IsAlive()) return;
    const engine::Vector2 oldPivot = rectTransform->pivot();
    const engine::Vector2 size = rectTransform->size();
    rectTransform->SetPivot(newPivot);
    // For a size of 200 by 100, a pivot going from (0, 0) to (0.5, 0.5) adds (100, 50).
    rectTransform->SetAnchoredPosition(rectTransform->anchoredPosition() + Times(newPivot - oldPivot, size));
}

void UiUtils::SetAnchorsPreservePosition(engine::RectTransform* rt, engine::Vector2 newAnchor) {
    if (!rt || !rt->IsAlive()) return;
    const engine::Vector2 oldAnchor = rt->anchorMin();
    const engine::RectTransform* parent = rt->parentRect();
    // Without a parent rectangle the size is zero, so the anchored position keeps its value.
    const engine::Vector2 parentSize = parent ? parent->size() : engine::Vector2{};
    rt->SetAnchors(newAnchor, newAnchor);
    // The anchor point moved by the change times the parent's size; the
    // anchored position moves back by as much.
    rt->SetAnchoredPosition(rt->anchoredPosition() - Times(newAnchor - oldAnchor, parentSize));
}

}  // namespace lexiburst
