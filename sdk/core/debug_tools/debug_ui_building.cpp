#include "sdk/core/debug_tools/debug_ui_building.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace bfn {

engine::Text* AddPlainText(engine::SceneObject& object, const std::string& value, float size, engine::Color color,
                           engine::TextAnchor alignment) {
    auto* text = object.AddComponent<engine::Text>();
    text->text = value;
    text->fontSize = size;
    text->color = color;
    text->richText = false;
    text->wordWrap = false;
    text->alignment = alignment;
    text->raycastTarget = false;
    return text;
}

}  // namespace bfn
