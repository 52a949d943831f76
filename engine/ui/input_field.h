#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class Text;

// A one-line text entry. A click focuses it; while focused it takes the
// characters typed each frame (Input::inputString): backspace removes the
// last character, return submits and ends the edit, escape ends it. Choosing
// any other object (a press elsewhere) ends the edit too.
class InputField : public Selectable, public IPointerClickHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;    // in characters; 0 for none

    const std::string& text() const { return _text; }
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override { RefreshDisplay(); }
    void Update() override;
    void OnDisable() override;

private:
    void Apply(std::string value, bool notify);
    void EndEdit();
    void RefreshDisplay();

    std::string _text;
    bool _focused = false;
};

}  // namespace engine
