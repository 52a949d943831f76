#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "presentation/definitions/show_word_definition_popup_cmd.h"

namespace lexiburst {

// Opens the definition tooltip from any element wired to it, naming its
// screen to analytics.
class TriggerWordDefinitionPopupCtrl : public engine::Behaviour {
public:
    std::string screen_name;

    void Trigger(const std::string& word, engine::Vector2 screenPoint) {
        ShowWordDefinitionPopupCmd::Execute(word, screenPoint, screen_name);
    }
    void Trigger(const std::string& word, const engine::Transform* triggeredTransform) {
        ShowWordDefinitionPopupCmd::Execute(word, triggeredTransform, screen_name);
    }
};

}  // namespace lexiburst
