/*
 * Passes text through to the engine's text component found at initialisation, and plays one of two
 * sequences for the active and inactive looks.
 */
#include "sdk/engagement/pavilion/ui/label.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace bfn::pavilion {

void Label::Initialize() {
    VisualComponent::Initialize();
    // Looked up only here, so text set before this call is dropped.
    _textComponent = sceneObject() ? sceneObject()->GetComponent<engine::Text>() : nullptr;
}

std::string Label::Text() const {
    const auto* text = _textComponent.Get();
    return text ? text->text : std::string();
}

void Label::SetText(std::string value) {
    if (auto* text = _textComponent.Get()) text->SetText(std::move(value));
}

void Label::SetActive(bool value) { PlayOn(value ? active : inactive, false); }

}  // namespace bfn::pavilion
