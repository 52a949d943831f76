#pragma once

#include <set>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class SceneObject;
class Text;
class Button;
}  // namespace engine

namespace bfn {

// The style classes of one element of the debug tools, by which their
// layouts and tests tell a group label from a parameter row.
class DebugStyleClasses : public engine::Behaviour {
public:
    void AddToClassList(const std::string& styleClass) { _classes.insert(styleClass); }
    bool ClassListContains(const std::string& styleClass) const { return _classes.contains(styleClass); }
    const std::set<std::string>& classes() const { return _classes; }

    // Adds the class to the element, giving it the component when it has none.
    static void Add(engine::SceneObject& element, const std::string& styleClass);
    static bool Has(const engine::SceneObject& element, const std::string& styleClass);

private:
    std::set<std::string> _classes;
};

// An on/off switch of the debug tools: a button whose label shows the value
// ("[x] Name" or "[ ] Name"). A click flips it unless it only shows a value.
class DebugToggle : public engine::Behaviour {
public:
    void Bind(engine::Button& button, engine::Text& label, std::string caption, bool readOnly);

    bool value() const { return _value; }
    // Raises onValueChanged when the value changes.
    void SetValue(bool value);
    void SetValueWithoutNotify(bool value);
    bool readOnly() const { return _readOnly; }

    engine::Event<bool> onValueChanged;

private:
    void Show();

    engine::Ref<engine::Text> _label;
    std::string _caption;
    bool _value = false;
    bool _readOnly = false;
};

}  // namespace bfn
