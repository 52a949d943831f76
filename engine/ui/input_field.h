#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class Text;

// A text entry. A click focuses it (raising onSelect as it becomes
// selected); while focused it takes the characters typed each frame
// (Input::inputString): backspace removes the last character, escape ends
// the edit. On one line, return submits and ends the edit; in multi-line
// mode it inserts a line break instead, the shown text wraps at the text
// component's width, and a text taller than the field scrolls so that the
// caret's line stays in view. Choosing any other object (a press elsewhere)
// ends the edit too.
//
// The caret and the selection (from its anchor to its focus) are counted in
// characters from the start of the text and always lie within it: a
// position past the end stands at the end, and a text that shrinks pulls
// them back. Typing appends at the end and puts all three after it.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class LineType { SingleLine, MultiLineNewline };

    // The text component should be a child of the field: multi-line mode
    // moves it up and down inside the field's rectangle to scroll.
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;    // in characters; 0 for none
    LineType lineType = LineType::SingleLine;

    bool multiLine() const { return lineType != LineType::SingleLine; }

    const std::string& text() const { return _text; }
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    int caretPosition() const { return _caretPosition; }
    int selectionAnchorPosition() const { return _selectionAnchorPosition; }
    int selectionFocusPosition() const { return _selectionFocusPosition; }
    void SetCaretPosition(int position);
    void SetSelectionAnchorPosition(int position) { _selectionAnchorPosition = ClampPosition(position); }
    void SetSelectionFocusPosition(int position) { _selectionFocusPosition = ClampPosition(position); }
    // Caret and selection at the text's end, where typing goes on.
    void MoveCaretToEnd() {
        const int end = CharacterCount();
        SetCaretPosition(end);
        SetSelectionAnchorPosition(end);
        SetSelectionFocusPosition(end);
    }
    // The text's length in characters (code points).
    int CharacterCount() const;

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // How far the shown text is scrolled up, in the text's units: 0 while it
    // fits the field or the caret's line is among the first ones shown.
    float scrollOffset() const { return _scrollOffset; }

    // Raised with the text each time the field becomes selected (not again
    // while it stays so).
    Event<const std::string&> onSelect;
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
    void ScrollToCaret();

    std::string _text;
    bool _focused = false;
    int _caretPosition = 0;
    int _selectionAnchorPosition = 0;
    int _selectionFocusPosition = 0;
    float _scrollOffset = 0.0f;
};

}  // namespace engine
