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
//
// The caret and the selection (from its anchor to its focus) are counted in
// characters from the start of the text and always lie within it: a
// position past the end stands at the end, and a text that shrinks pulls
// them back. Typing appends at the end and puts all three after it.
class InputField : public Selectable, public IPointerClickHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;    // in characters; 0 for none

    const std::string& text() const { return _text; }
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    int caretPosition() const { return _caretPosition; }
    int selectionAnchorPosition() const { return _selectionAnchorPosition; }
    int selectionFocusPosition() const { return _selectionFocusPosition; }
    void SetCaretPosition(int position) { _caretPosition = ClampPosition(position); }
    void SetSelectionAnchorPosition(int position) { _selectionAnchorPosition = ClampPosition(position); }
    void SetSelectionFocusPosition(int position) { _selectionFocusPosition = ClampPosition(position); }
    // The text's length in characters (code points).
    int CharacterCount() const;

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
    int ClampPosition(int position) const;
    void ClampPositions();
    void MovePositionsToEnd();

    std::string _text;
    bool _focused = false;
    int _caretPosition = 0;
    int _selectionAnchorPosition = 0;
    int _selectionFocusPosition = 0;
};

}  // namespace engine
