#include "sdk/core/debug_tools/debug_ui_building.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace bfn {

engine::SceneObject* AnchoredRect(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchorMin,
                                  engine::Vector2 anchorMax, engine::Vector2 offsetMin, engine::Vector2 offsetMax) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent);
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return object;
}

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
