#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/ui/selectable.h"

namespace engine {

class SceneObject;
class Text;

// A choice of one text among several. Its caption shows the selected
// option's text. A click opens the list of options below it (above it when
// there is no room below): a canvas of its own that sorts above every other,
// with a see-through blocker over the rest of the screen that closes the
// list when pressed. A click on an option selects it, raises onValueChanged
// when the choice changed, and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    // The list's canvas; its blocker sorts just below it.
    static constexpr int kListSortingOrder = 30000;

    Dropdown() = default;
    // A copy starts closed: the open list belongs to the original.
    Dropdown(const Dropdown& other);

    Ref<Text> captionText;
    // The look of the opened list. An item height of 0 takes the dropdown's
    // own height; the items' texts take the caption's font size.
    float itemHeight = 0.0f;
    Color listColor{0.18f, 0.18f, 0.22f, 1.0f};
    Color itemColor{0.26f, 0.26f, 0.32f, 1.0f};
    Color selectedItemColor{0.36f, 0.46f, 0.70f, 1.0f};
    Color itemTextColor = Color::white();

    // Raised with the new index each time the choice changes.
    Event<int> onValueChanged;

    const std::vector<std::string>& options() const { return _options; }
    // Replaces every option. The selected index stays when it is still in
    // range, else the first option is selected; nothing is raised, and an
    // open list closes.
    void SetOptions(std::vector<std::string> options);
    void ClearOptions() { SetOptions({}); }

    // The selected option's index; 0 when there are no options.
    int value() const { return _value; }
    // Clamped to the options; raises onValueChanged when the index changes.
    void SetValue(int index) { Apply(index, true); }
    void SetValueWithoutNotify(int index) { Apply(index, false); }
    // The selected option's text; empty when there are no options.
    std::string selectedText() const;

    bool isExpanded() const { return static_cast<bool>(_list); }
    // The open list's object, "DropdownList" (its items are its children,
    // in option order, each named "Option_" and its text with "_" for each
    // space, so that scripts can tap it); none while closed.
    SceneObject* list() const { return _list.Get(); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    void Apply(int index, bool notify);
    void RefreshShownValue();
    void Choose(int index);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<SceneObject> _list;
    Ref<SceneObject> _blocker;
};

}  // namespace engine
