/*
 * Builds UI objects in two steps: a placement helper makes an object with its rectangle, then an
 * Add helper puts a component on it. Placement helpers return the object and Add helpers the
 * component, so a caller can change the defaults afterwards. AddButton chains the others: an
 * image, a button targeting it, and a filling child that holds the label.
 */
#include "app/ui_building.h"

#include <string_view>

#include "app/scene_music.h"
#include "engine/media/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/audio/play_sound_cmd.h"

namespace lexiburst::app::ui {

engine::SceneObject* Rect(const std::string& name, engine::SceneObject* parent, engine::Vector2 anchorMin,
                          engine::Vector2 anchorMax, engine::Vector2 offsetMin, engine::Vector2 offsetMax) {
    return engine::CreateUIObject(name, parent, anchorMin, anchorMax, offsetMin, offsetMax);
}

engine::SceneObject* Fill(const std::string& name, engine::SceneObject* parent, float inset) {
    // Offsets count from the parent's lower-left and upper-right corners, hence the negated second
    // pair: an inset of 10 in a 100 x 100 parent leaves 80 x 80.
    return Rect(name, parent, {0.0f, 0.0f}, {1.0f, 1.0f}, {inset, inset}, {-inset, -inset});
}

engine::SceneObject* Centered(const std::string& name, engine::SceneObject* parent, engine::Vector2 size,
                             engine::Vector2 offset) {
    engine::SceneObject* object = engine::CreateUIObject(name, parent);
    auto* rect = object->GetComponent<engine::RectTransform>();
    // With both anchors on one point, the size delta is the size itself, whatever the parent
    // measures.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return object;
}

engine::Text* AddText(engine::SceneObject& object, const std::string& value, float size,
                      engine::TextAnchor alignment) {
    auto* text = object.AddComponent<engine::Text>();
    text->text = value;
    text->fontSize = size;
    text->font = Font;
    text->alignment = alignment;
    text->wordWrap = false;
    text->color = TextColor;
    text->raycastTarget = false;
    return text;
}

engine::Image* AddImage(engine::SceneObject& object, engine::Color color, std::shared_ptr<engine::Sprite> sprite) {
    auto* image = object.AddComponent<engine::Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    // A sprite with a border is drawn sliced, so its corners keep their shape when stretched;
    // without a sprite or border the image keeps its default type.
    if (const engine::Sprite* drawn = image->sprite.get();
        drawn && drawn->border.x + drawn->border.y + drawn->border.z + drawn->border.w > 0.0f)
        image->type = engine::Image::Type::Sliced;
    image->raycastTarget = false;
    return image;
}

engine::Button* AddButton(engine::SceneObject& object, const std::string& label, float size,
                          std::shared_ptr<engine::Sprite> sprite) {
    engine::Image* image = AddImage(object, engine::Color::white(), std::move(sprite));
    // Has to follow AddImage, which turns touches off.
    image->raycastTarget = true;
    auto* button = object.AddComponent<engine::Button>();
    button->targetGraphic = image;
    // Every button answers a tap with the same soft sound.
    button->onClick.Add([] { PlaySoundCmd::Execute(std::string_view(kButtonTap)); });
    AddText(*Fill(object.name() + "Label", &object), label, size);
    return button;
}

}  // namespace lexiburst::app::ui
