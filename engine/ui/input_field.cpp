/*
 * Keeps the text, its caret and selection, and the shown components in step. Every change of text
 * goes through Apply, which cleans and limits the value, pulls the positions back, refreshes the
 * display and only then raises onValueChanged. While focused, Update edits a copy with the frame's
 * typed characters and applies it once. Every way of losing focus ends in EndEdit, and
 * ScrollToCaret follows each change of text or caret.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

std::size_t CountCodePoints(const std::string& s) {
    std::size_t count = 0, pos = 0;
    while (pos < s.size()) {
        DecodeUtf8(s, pos);
        ++count;
    }
    return count;
}

// Steps back over UTF-8 continuation bytes, those of the form 10xxxxxx, to the character's first
// byte. For the bytes C3 A9 it goes from A9 to C3 and erases both. The empty check keeps size() -
// 1 from wrapping around.
void RemoveLastCodePoint(std::string& s) {
    if (s.empty()) return;
    std::size_t end = s.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    s.erase(end);
}

// Cuts between whole characters, never inside one, and takes a limit of zero or less as no limit.
std::string Truncate(const std::string& s, int limit) {
    if (limit <= 0) return s;
    std::string out;
    std::size_t pos = 0;
    for (int n = 0; n < limit && pos < s.size(); ++n) {
        const std::size_t start = pos;
        DecodeUtf8(s, pos);
        out.append(s, start, pos - start);
    }
    return out;
}

}  // namespace

int InputField::CharacterCount() const { return static_cast<int>(CountCodePoints(_text)); }

int InputField::ClampPosition(int position) const {
    if (position < 0) return 0;
    return std::min(position, CharacterCount());
}

// Must run whenever the text may have become shorter, since the stored positions are not checked
// when read.
void InputField::ClampPositions() {
    _caretPosition = ClampPosition(_caretPosition);
    _selectionAnchorPosition = ClampPosition(_selectionAnchorPosition);
    _selectionFocusPosition = ClampPosition(_selectionFocusPosition);
}

void InputField::Apply(std::string value, bool notify) {
    value = Truncate(SanitizeUtf8(value), characterLimit);
    // An unchanged value ends here, so a handler of onValueChanged that sets the same text again
    // does not set off another round.
    if (value == _text) return;
    _text = std::move(value);
    // Before the refresh, which scrolls by the caret position. The event comes last, so its
    // handlers find text, positions and display already in agreement.
    ClampPositions();
    RefreshDisplay();
    if (notify) onValueChanged.Raise(_text);
}

void InputField::SetText(std::string value) { Apply(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { Apply(std::move(value), false); }

void InputField::SetCaretPosition(int position) {
    _caretPosition = ClampPosition(position);
    ScrollToCaret();
}

void InputField::RefreshDisplay() {
    if (Text* shown = textComponent.Get()) {
        shown->text = _text;
        if (multiLine()) shown->wordWrap = true;
    }
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(_text.empty());
    ScrollToCaret();
}

// The text component grows to the height its wrapped lines take (never
// less than the field's) and moves up by the scroll offset; the offset
// changes only as far as it must to bring the caret's line into the field.
void InputField::ScrollToCaret() {
    if (!multiLine()) return;
    Text* shown = textComponent.Get();
    if (!shown || !sceneObject() || !shown->sceneObject()) return;
    auto* fieldRect = sceneObject()->GetComponent<RectTransform>();
    auto* textRect = shown->sceneObject()->GetComponent<RectTransform>();
    if (!fieldRect || !textRect) return;
    const float view = fieldRect->size().y;
    const float height = std::max(view, shown->GetPreferredValues(textRect->size().x).y);
    // Sized before the line positions are worked out, because the rect's top edge, from which they
    // are measured below, depends on the height.
    textRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);

    const TextInfo& info = shown->textInfo();
    float lineTop = 0.0f, lineBottom = 0.0f;
    if (info.lineCount() > 0) {
        int line = 0;
        // The last character before the caret decides its line. A caret at 0 stays on the first
        // one.
        for (const TextCharacterInfo& character : info.characterInfo) {
            if (character.index >= _caretPosition) break;
            // After a line break the caret stands at the start of the next line.
            line = character.character == U'\n' ? character.lineNumber + 1 : character.lineNumber;
        }
        // A final line break can point one line past the last, so the index is held to the lines
        // there are.
        const TextLineInfo& caretLine = info.lineInfo[static_cast<std::size_t>(std::min(line, info.lineCount() - 1))];
        const float top = textRect->rect().yMax();
        lineTop = top - caretLine.top;
        lineBottom = top - caretLine.bottom;
    }
    // With a view of 100 and the caret's line from 120 to 140 below the top, an offset of 0
    // becomes 40. The top is tested second, so a line taller than the view shows its beginning.
    if (lineBottom > _scrollOffset + view) _scrollOffset = lineBottom - view;
    if (lineTop < _scrollOffset) _scrollOffset = lineTop;
    // The height is at least the view, so the upper bound is never negative. This also brings the
    // offset back when the text shrinks.
    _scrollOffset = std::clamp(_scrollOffset, 0.0f, height - view);
    textRect->SetAnchoredPosition({textRect->anchoredPosition().x, _scrollOffset});
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    const bool wasFocused = _focused;
    _focused = true;
    if (sceneObject()) EventSystem::SetSelectedGameObject(sceneObject());
    // Activating a focused field selects it again but raises nothing.
    if (!wasFocused) onSelect.Raise(_text);
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    EndEdit();
}

// Focus is cleared first, so a handler that calls DeactivateInputField finds nothing left to end.
// The selection is cleared only if it is still this field, which leaves a newly chosen object
// selected.
void InputField::EndEdit() {
    _focused = false;
    if (EventSystem::currentSelectedGameObject() == sceneObject()) EventSystem::SetSelectedGameObject(nullptr);
    onEndEdit.Raise(_text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (_focused) EndEdit();
}

void InputField::Update() {
    if (!_focused) return;
    if (EventSystem::currentSelectedGameObject() != sceneObject() || !IsInteractable()) {
        EndEdit();
        return;
    }
    // Escape keeps the text as it stands and drops whatever was typed in the same frame.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        EndEdit();
        return;
    }
    const std::string& typed = Input::inputString();
    if (typed.empty()) return;
    // Working on a copy gives at most one onValueChanged for all the characters of a frame.
    std::string value = _text;
    std::size_t pos = 0;
    while (pos < typed.size()) {
        const std::size_t start = pos;
        const auto c = DecodeUtf8(typed, pos);
        if (!c) continue;
        if (*c == U'\b') {
            RemoveLastCodePoint(value);
        } else if ((*c == U'\n' || *c == U'\r') && multiLine()) {
            // "\r\n" is one break.
            if (*c == U'\r' && pos < typed.size() && typed[pos] == '\n') continue;
            if (characterLimit <= 0 || CountCodePoints(value) < static_cast<std::size_t>(characterLimit))
                value += '\n';
        } else if (*c == U'\n' || *c == U'\r') {
            // What was typed before the return is applied first, so onSubmit carries it.
            // Characters after the return are dropped, and onEndEdit follows onSubmit.
            Apply(value, true);
            MovePositionsToEnd();
            onSubmit.Raise(_text);
            EndEdit();
            return;
        } else if (*c >= 0x20 && *c != 0x7F) {
            // The limit is checked per character, so order counts: with a limit of 3 and "abc", a
            // typed d followed by a backspace gives "ab", as the d was refused.
            if (characterLimit <= 0 || CountCodePoints(value) < static_cast<std::size_t>(characterLimit))
                value.append(typed, start, pos - start);
        }
    }
    Apply(value, true);
    MovePositionsToEnd();
}

// Apply has scrolled for the old caret, so the scroll is done again. The count is taken afresh in
// case a handler replaced the text.
void InputField::MovePositionsToEnd() {
    _caretPosition = _selectionAnchorPosition = _selectionFocusPosition = CharacterCount();
    ScrollToCaret();
}

}  // namespace engine
