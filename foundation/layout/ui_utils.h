#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/math/vector.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace lexiburst {

// Small helpers over UI widgets. Null or destroyed entries of a list are
// skipped, and an absent rectangle is left alone.
struct UiUtils {
    static void AddListener(std::span<engine::Button* const> buttons, const std::function<void()>& onClick);
    static void AssignSprite(std::span<engine::Image* const> images, const std::shared_ptr<engine::Sprite>& sprite);

    // Changes the pivot and moves the anchored position to match, so the
    // rectangle stays where it was on screen.
    static void SetPivotPreservePosition(engine::RectTransform* rectTransform, engine::Vector2 newPivot);
    // Gives both anchors the value and moves the anchored position to match,
    // so the rectangle stays where it was on screen.
    static void SetAnchorsPreservePosition(engine::RectTransform* rt, engine::Vector2 newAnchor);
};

}  // namespace lexiburst
