#pragma once

#include <string>

#include "engine/scene/object.h"
#include "sdk/engagement/pavilion/core/sequence.h"
#include "sdk/engagement/pavilion/ui/visual_component.h"

namespace engine {
class Text;
}

namespace bfn::pavilion {

// Shows a text, with an active and an inactive look.
class Label : public VisualComponent {
public:
    Sequence active;
    Sequence inactive;

    // Also takes the element's text component.
    void Initialize() override;

    // "" without a text component; writing to none does nothing.
    std::string Text() const;
    void SetText(std::string value);
    void SetActive(bool value);

    engine::Text* textComponent() const { return _textComponent.Get(); }

private:
    engine::Ref<engine::Text> _textComponent;
};

}  // namespace bfn::pavilion
