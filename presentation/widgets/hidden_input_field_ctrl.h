#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace lexiburst {

// An input field kept out of sight whose typing shows in another text, so a
// screen can style what is typed as it likes.
class HiddenInputFieldCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Text> displayText;
    engine::Event<const std::string&> OnTextModified;
    engine::Event<const std::string&> OnInputComplete;

    // Focuses the field, which brings up the keyboard.
    void OpenInput();

protected:
    void Start() override;

private:
    void Display(const std::string& text);
};

}  // namespace lexiburst
