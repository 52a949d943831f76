/*
 * Keeps style classes on scene objects in a component made at first use, and turns a button and
 * its text label into an on/off switch. A click goes through SetValue, which redraws the label
 * before listeners hear of the change.
 */
#include "sdk/core/debug_tools/debug_tools_elements.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace bfn {

void DebugStyleClasses::Add(engine::SceneObject& element, const std::string& styleClass) {
    auto* classes = element.GetComponent<DebugStyleClasses>();
    if (!classes) classes = element.AddComponent<DebugStyleClasses>();
    classes->AddToClassList(styleClass);
}

bool DebugStyleClasses::Has(const engine::SceneObject& element, const std::string& styleClass) {
    const auto* classes = element.GetComponent<DebugStyleClasses>();
    return classes && classes->ClassListContains(styleClass);
}

void DebugToggle::Bind(engine::Button& button, engine::Text& label, std::string caption, bool readOnly) {
    _label = &label;
    _caption = std::move(caption);
    _readOnly = readOnly;
    button.interactable = !readOnly;
    // Holds a Ref instead of a bare this, so a click that finds the toggle gone does nothing.
    button.onClick.Add([self = engine::Ref<DebugToggle>(this)] {
        if (DebugToggle* toggle = self.Get(); toggle && !toggle->_readOnly) toggle->SetValue(!toggle->_value);
    });
    Show();
}

void DebugToggle::SetValue(bool value) {
    // An equal value stops here, so onValueChanged means a real change.
    if (value == _value) return;
    SetValueWithoutNotify(value);
    onValueChanged.Raise(value);
}

void DebugToggle::SetValueWithoutNotify(bool value) {
    _value = value;
    Show();
}

void DebugToggle::Show() {
    if (engine::Text* label = _label.Get()) label->text = (_value ? "[x] " : "[ ] ") + _caption;
}

}  // namespace bfn
