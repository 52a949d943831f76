#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/ui/graphic.h"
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

void RemoveLastCodePoint(std::string& s) {
    if (s.empty()) return;
    std::size_t end = s.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    s.erase(end);
}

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

void InputField::ClampPositions() {
    _caretPosition = ClampPosition(_caretPosition);
    _selectionAnchorPosition = ClampPosition(_selectionAnchorPosition);
    _selectionFocusPosition = ClampPosition(_selectionFocusPosition);
}

void InputField::Apply(std::string value, bool notify) {
    value = Truncate(SanitizeUtf8(value), characterLimit);
    if (value == _text) return;
    _text = std::move(value);
    ClampPositions();
    RefreshDisplay();
    if (notify) onValueChanged.Raise(_text);
}

void InputField::SetText(std::string value) { Apply(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { Apply(std::move(value), false); }

void InputField::RefreshDisplay() {
    if (Text* shown = textComponent.Get()) shown->text = _text;
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(_text.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    _focused = true;
    if (sceneObject()) EventSystem::SetSelectedGameObject(sceneObject());
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    EndEdit();
}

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
    if (Input::GetKeyDown(KeyCode::Escape)) {
        EndEdit();
        return;
    }
    const std::string& typed = Input::inputString();
    if (typed.empty()) return;
    std::string value = _text;
    std::size_t pos = 0;
    while (pos < typed.size()) {
        const std::size_t start = pos;
        const auto c = DecodeUtf8(typed, pos);
        if (!c) continue;
        if (*c == U'\b') {
            RemoveLastCodePoint(value);
        } else if (*c == U'\n' || *c == U'\r') {
            Apply(value, true);
            MovePositionsToEnd();
            onSubmit.Raise(_text);
            EndEdit();
            return;
        } else if (*c >= 0x20 && *c != 0x7F) {
            if (characterLimit <= 0 || CountCodePoints(value) < static_cast<std::size_t>(characterLimit))
                value.append(typed, start, pos - start);
        }
    }
    Apply(value, true);
    MovePositionsToEnd();
}

void InputField::MovePositionsToEnd() {
    _caretPosition = _selectionAnchorPosition = _selectionFocusPosition = CharacterCount();
}

}  // namespace engine
