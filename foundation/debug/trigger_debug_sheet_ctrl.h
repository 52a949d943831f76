#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Button;
}

namespace lexiburst {

// A button that opens the debug sheet.
class TriggerDebugSheetCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;

    // Asks the debug tools for their sheet, when any are listening.
    void Trigger();

protected:
    void Start() override;
};

}  // namespace lexiburst
