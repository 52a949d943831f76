#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/input/pointer_event_data.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

// Reports presses and drags that land on any of the listed objects below it
// (touch targets such as Touchable), so one handler serves a whole screen.
class InputCatcherCtrl : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler {
public:
    std::vector<engine::Ref<engine::SceneObject>> inputCatchers;
    engine::Event<const engine::PointerEventData&> AnyInput;

    void OnPointerDown(engine::PointerEventData& eventData) override { TryCatchInput(eventData); }
    void OnBeginDrag(engine::PointerEventData& eventData) override { TryCatchInput(eventData); }
    void OnDrag(engine::PointerEventData& eventData) override { TryCatchInput(eventData); }

protected:
    // Raises AnyInput once for each listed entry that is the object under
    // the pointer.
    virtual void TryCatchInput(const engine::PointerEventData& eventData);
};

}  // namespace lexiburst
