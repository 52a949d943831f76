#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/ui/text_layout.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace bfn {

// What the SDK's own screens for testers build their labels from (their
// rects come from engine::CreateUIObject).

// A plain label on the object: no rich text, no wrapping, and touches pass
// through it.
engine::Text* AddPlainText(engine::SceneObject& object, const std::string& value, float size, engine::Color color,
                           engine::TextAnchor alignment);

}  // namespace bfn
