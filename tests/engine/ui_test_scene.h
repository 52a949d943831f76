#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace lexiburst::test {

// Small builders for UI trees in tests.
inline engine::Canvas* MakeOverlayCanvas(const std::string& name, int sortingOrder) {
    auto* object = engine::CreateUIObject(name);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    engine::Canvas::ForceUpdateCanvases();
    return canvas;
}

// A button with an image, centred in its parent, of the given size.
inline engine::Button* MakeButton(const std::string& name, engine::SceneObject* parent, engine::Vector2 size,
                                  engine::Vector2 anchoredPosition = {}) {
    auto* object = engine::CreateUIObject(name, parent);
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(anchoredPosition);
    object->AddComponent<engine::Image>();
    return object->AddComponent<engine::Button>();
}

}  // namespace lexiburst::test
