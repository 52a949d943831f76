/*
 * Moves a floating button with the pointer and opens the debug screen on a tap. Awake collects the
 * components and both colours; the pointer handlers then share isDragging, which tells a tap from
 * a drag.
 */
#include "sdk/ads/debug/debug_screen_overlay_draggable_button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/debug/debug_screen.h"

namespace bfn {

void DebugScreenOverlayDraggableButton::Awake() {
    engine::SceneObject* object = sceneObject();
    canvas = object->GetComponentInParent<engine::Canvas>();
    auto* rect = object->GetComponent<engine::RectTransform>();
    rectTransform = rect ? rect : object->AddComponent<engine::RectTransform>();
    auto* picture = object->GetComponent<engine::Image>();
    image = picture ? picture : object->AddComponent<engine::Image>();
    originalColor = image->color;
    // The alpha is fixed at 1, whatever the original's: a red of 0.8 becomes 0.6, but a
    // half-transparent image turns opaque while pressed.
    darkenedColor = {originalColor.r * DarkenFactor, originalColor.g * DarkenFactor, originalColor.b * DarkenFactor,
                     1.0f};
}

void DebugScreenOverlayDraggableButton::ApplyInitialLayout(const std::string& position) {
    // A button on an object that is not active yet has not woken.
    if (!rectTransform) rectTransform = sceneObject()->GetComponent<engine::RectTransform>();
    engine::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    const bool right = position == CenterRightPosition;
    const float x = right ? 1.0f : 0.0f;
    // Both anchors meet in one point, so the button keeps its own size instead of stretching with
    // its parent.
    rect->SetAnchors({x, 0.5f}, {x, 0.5f});
    const float halfWidth = rect->rect().width / 2.0f;
    // The offset is half the width inwards from the anchored edge: for a width of 100, x is 50 on
    // the left and -50 on the right.
    rect->SetAnchoredPosition({right ? -halfWidth : halfWidth, 0.0f});
}

void DebugScreenOverlayDraggableButton::OnPointerDown(engine::PointerEventData&) {
    if (engine::Image* picture = image.Get()) picture->color = darkenedColor;
}

void DebugScreenOverlayDraggableButton::OnPointerUp(engine::PointerEventData&) {
    if (engine::Image* picture = image.Get()) picture->color = originalColor;
}

void DebugScreenOverlayDraggableButton::OnBeginDrag(engine::PointerEventData& eventData) {
    isDragging = false;
    initialPointerPos = eventData.position;
}

void DebugScreenOverlayDraggableButton::OnDrag(engine::PointerEventData& eventData) {
    // Distance is measured from the start of the drag, not summed, and the flag stays set if the
    // pointer returns. The move below does not wait for it, so a tap that slips 3 pixels shifts
    // the button slightly and still opens the screen.
    if (!isDragging && engine::Vector2::Distance(eventData.position, initialPointerPos) > DragSlopPixels)
        isDragging = true;
    engine::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    // Without a canvas (or its scale) the button moves pixel for pixel,
    // never to infinity.
    const engine::Canvas* target = canvas.Get();
    const float scale = target && target->scaleFactor > 0.0f ? target->scaleFactor : 1.0f;
    // The delta is in screen pixels and the position in canvas units: at a scale of 2, a move of
    // 10 pixels adds 5 units.
    rect->SetAnchoredPosition(rect->anchoredPosition() + eventData.delta / scale);
}

void DebugScreenOverlayDraggableButton::OnEndDrag(engine::PointerEventData&) { isDragging = false; }

void DebugScreenOverlayDraggableButton::OnPointerClick(engine::PointerEventData&) {
    if (isDragging) return;
    DebugScreen::Show(AdManager::Instance());
}

}  // namespace bfn
