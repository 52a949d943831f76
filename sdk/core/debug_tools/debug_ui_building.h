#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/text_layout.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace bfn {

// What the SDK's own screens for testers build their widgets from.

// A UI object under the parent, its rect anchored and offset as given.
engine::SceneObject* AnchoredRect(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchorMin,
                                  engine::Vector2 anchorMax, engine::Vector2 offsetMin, engine::Vector2 offsetMax);

// A plain label on the object: no rich text, no wrapping, and touches pass
// through it.
engine::Text* AddPlainText(engine::SceneObject& object, const std::string& value, float size, engine::Color color,
                           engine::TextAnchor alignment);

}  // namespace bfn
