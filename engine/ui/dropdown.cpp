#include "engine/ui/dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

RectTransform* Stretch(SceneObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    return rect;
}

// A canvas nested in the dropdown's that draws and takes touches above it.
void SortAbove(SceneObject& object, const Canvas& root, int order) {
    auto* canvas = object.AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerID = root.sortingLayerID;
    canvas->sortingOrder = order;
}

// A script taps an option by its text, in one word.
std::string OptionObjectName(const std::string& text) {
    std::string name = "Option_" + text;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// Items left and right of the list's edge keep the text off the frame.
constexpr float kTextMargin = 0.25f;  // of the item height

}  // namespace

Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      IPointerClickHandler(other),
      captionText(other.captionText),
      itemHeight(other.itemHeight),
      listColor(other.listColor),
      itemColor(other.itemColor),
      selectedItemColor(other.selectedItemColor),
      itemTextColor(other.itemTextColor),
      onValueChanged(other.onValueChanged),
      _options(other._options),
      _value(other._value) {}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Hide();
    _options = std::move(options);
    if (_value < 0 || _value >= static_cast<int>(_options.size())) _value = 0;
    RefreshShownValue();
}

std::string Dropdown::selectedText() const {
    if (_value < 0 || _value >= static_cast<int>(_options.size())) return {};
    return _options[static_cast<std::size_t>(_value)];
}

void Dropdown::Apply(int index, bool notify) {
    const int last = std::max(0, static_cast<int>(_options.size()) - 1);
    index = std::clamp(index, 0, last);
    const bool changed = index != _value;
    _value = index;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Raise(_value);
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.Get()) caption->SetText(selectedText());
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    if (isExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::Show() {
    if (isExpanded() || !IsInteractable() || _options.empty()) return;
    Canvas* own = CanvasOf(sceneObject());
    Canvas* root = own ? own->rootCanvas() : nullptr;
    auto* rect = sceneObject()->GetComponent<RectTransform>();
    if (!root || !rect) return;

    const float height = itemHeight > 0.0f ? itemHeight : rect->size().y;
    const float count = static_cast<float>(_options.size());
    Text* caption = captionText.Get();
    const float fontSize = caption ? caption->fontSize : height * 0.5f;
    Ref<Dropdown> self(this);

    // Behind the list, over everything else: a press anywhere else closes it.
    SceneObject* blocker = CreateUIObject("DropdownBlocker", root->sceneObject());
    Stretch(*blocker);
    SortAbove(*blocker, *root, kListSortingOrder - 1);
    blocker->AddComponent<Image>()->color = Color::clear();
    blocker->AddComponent<Button>()->onClick.Add([self] {
        if (Dropdown* dropdown = self.Get()) dropdown->Hide();
    });
    _blocker = blocker;

    SceneObject* list = CreateUIObject("DropdownList", sceneObject());
    auto* listRect = list->GetComponent<RectTransform>();
    listRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    listRect->SetPivot({0.5f, 1.0f});
    listRect->SetSizeDelta({0.0f, height * count});
    listRect->SetAnchoredPosition({0.0f, 0.0f});
    // No room below the dropdown on its root canvas: open upwards instead.
    const auto listCorners = listRect->GetWorldCorners();
    const auto rootCorners = root->rectTransform()->GetWorldCorners();
    if (listCorners[0].y < rootCorners[0].y) {
        listRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        listRect->SetPivot({0.5f, 0.0f});
        listRect->SetAnchoredPosition({0.0f, 0.0f});
    }
    SortAbove(*list, *root, kListSortingOrder);
    list->AddComponent<Image>()->color = listColor;

    for (std::size_t i = 0; i < _options.size(); ++i) {
        const int index = static_cast<int>(i);
        SceneObject* item = CreateUIObject(OptionObjectName(_options[i]), list);
        auto* itemRect = item->GetComponent<RectTransform>();
        itemRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        itemRect->SetPivot({0.5f, 1.0f});
        itemRect->SetSizeDelta({0.0f, height});
        itemRect->SetAnchoredPosition({0.0f, -height * static_cast<float>(index)});
        auto* background = item->AddComponent<Image>();
        background->color = index == _value ? selectedItemColor : itemColor;
        auto* button = item->AddComponent<Button>();
        button->targetGraphic = background;
        button->onClick.Add([self, index] {
            if (Dropdown* dropdown = self.Get()) dropdown->Choose(index);
        });

        SceneObject* label = CreateUIObject("Label", item);
        auto* labelRect = Stretch(*label);
        labelRect->SetOffsetMin({height * kTextMargin, 0.0f});
        labelRect->SetOffsetMax({-height * kTextMargin, 0.0f});
        auto* text = label->AddComponent<Text>();
        text->text = _options[i];
        text->fontSize = fontSize;
        text->alignment = TextAnchor::MiddleLeft;
        text->wordWrap = false;
        text->color = itemTextColor;
        text->raycastTarget = false;
    }
    _list = list;
}

void Dropdown::Hide() {
    if (SceneObject* list = _list.Get()) Destroy(list);
    if (SceneObject* blocker = _blocker.Get()) Destroy(blocker);
    _list = nullptr;
    _blocker = nullptr;
}

void Dropdown::Choose(int index) {
    Hide();
    SetValue(index);
}

}  // namespace engine
