#pragma once

#include <string>

#include "engine/input/pointer_event_data.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

namespace bfn {

// The testers' floating button: a tap opens the ads debug screen for the
// running ad manager, a drag moves it out of the way. It darkens while
// pressed. A gesture counts as a drag once the pointer has gone more than
// DragSlopPixels from where the drag began; the engine delivers a released
// gesture's click before its end of drag, so such a gesture opens nothing.
// Needs a rect transform and an image on its object (added when missing).
class DebugScreenOverlayDraggableButton : public engine::Behaviour,
                                          public engine::IPointerDownHandler,
                                          public engine::IPointerUpHandler,
                                          public engine::IBeginDragHandler,
                                          public engine::IDragHandler,
                                          public engine::IEndDragHandler,
                                          public engine::IPointerClickHandler {
public:
    // The only value that puts the button on the right edge; case matters.
    static constexpr const char* CenterRightPosition = "centerright";
    static constexpr float DragSlopPixels = 5.0f;
    static constexpr float DarkenFactor = 0.75f;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> image;
    engine::Color originalColor;
    engine::Color darkenedColor;
    // Screen pixels.
    engine::Vector2 initialPointerPos;
    bool isDragging = false;

    // The middle of the left edge, or of the right one for "centerright",
    // with the button's own edge on the screen's.
    void ApplyInitialLayout(const std::string& position);

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace bfn
