#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

namespace lexiburst {

// Keeps one text showing what another shows, when asked.
class CopyTmpTextCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Text> sourceText;
    engine::Ref<engine::Text> destText;

    void UpdateText();
};

}  // namespace lexiburst
