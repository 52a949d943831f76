#pragma once

#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/input/pointer_event_data.h"
#include "sdk/engagement/pavilion/core/sequence.h"
#include "sdk/engagement/pavilion/ui/visual_component.h"

namespace bfn::pavilion {

// Presses and releases visibly, and reports clicks, also those on it while
// it is not interactive. Pointers reach it through the engine's event
// system: down presses, up and exit release, click clicks.
class Button : public VisualComponent,
               public IClickable,
               public IInteractive,
               public engine::IPointerDownHandler,
               public engine::IPointerUpHandler,
               public engine::IPointerClickHandler,
               public engine::IPointerExitHandler {
public:
    Sequence up;
    Sequence down;
    Sequence interactive;
    Sequence noninteractive;

    engine::Event<IClickable*> ClickedNonInteractive;

    // Relays the interactivity sequences to its events, then becomes
    // interactive at once.
    void Initialize() override;

    bool IsInteractive() const override { return _isInteractive; }
    void SetInteractive(bool value, bool instant = false) override;

    void Down();  // plays `down` when interactive
    void Up();    // plays `up` in any case
    void Click() override;

    void OnPointerDown(engine::PointerEventData&) override { Down(); }
    void OnPointerUp(engine::PointerEventData&) override { Up(); }
    void OnPointerExit(engine::PointerEventData&) override { Up(); }
    void OnPointerClick(engine::PointerEventData&) override { Click(); }

private:
    bool _isInteractive = false;
    engine::SubscriptionSet _relays;
};

}  // namespace bfn::pavilion
