#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/text_layout.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace lexiburst::app {

// Small builders for the scene's UI, in reference units (1080 x 1920).
namespace ui {

inline constexpr engine::Color TextColor{0.95f, 0.95f, 0.95f, 1.0f};
inline constexpr const char* Font = "DejaVuSans-Bold";

// A rectangle under parent with the given anchors and offsets.
engine::SceneObject* Rect(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchorMin,
                          engine::Vector2 anchorMax, engine::Vector2 offsetMin, engine::Vector2 offsetMax);
// A rectangle filling its parent, inset on every side.
engine::SceneObject* Fill(const std::string& name, engine::SceneObject* parent, float inset = 0.0f);
// A rectangle of a size at the parent's centre, offset from it.
engine::SceneObject* Centered(const std::string& name, engine::SceneObject* parent, engine::Vector2 size,
                             engine::Vector2 offset = {});

// One line of text that never takes touches (the board lies under the HUD).
engine::Text* AddText(engine::SceneObject& object, const std::string& value, float size,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::Image* AddImage(engine::SceneObject& object, engine::Color color, std::shared_ptr<engine::Sprite> sprite = {});
// An image that takes touches, with a label filling it.
engine::Button* AddButton(engine::SceneObject& object, const std::string& label, float size,
                          std::shared_ptr<engine::Sprite> sprite = {});

}  // namespace ui

}  // namespace lexiburst::app
