#pragma once

#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/input/pointer_event_data.h"
#include "sdk/engagement/pavilion/core/sequence.h"
#include "sdk/engagement/pavilion/ui/visual_component.h"

namespace bfn::pavilion {

// A two-state switch. Toggled and ValueChanged hang on the start of the on
// and off sequences: they are raised when the visual object reaches that
// start (during its tick), Toggled first, and not at all for a play without
// events.
class Toggle : public VisualComponent,
               public IInteractive,
               public IToggleable,
               public engine::IPointerDownHandler,
               public engine::IPointerUpHandler,
               public engine::IPointerClickHandler,
               public engine::IPointerExitHandler {
public:
    Sequence up;
    Sequence down;
    Sequence on;
    Sequence off;
    Sequence interactive;
    Sequence noninteractive;

    engine::Event<bool> ValueChanged;

    // Relays its sequences to its events, then becomes interactive at once.
    // It plays no on or off look: it stays off until its owner sets it.
    void Initialize() override;

    bool IsInteractive() const override { return _isInteractive; }
    void SetInteractive(bool value, bool instant = false) override;

    bool IsOn() const override { return _isOn; }
    void SetToggle(bool value, bool instant = false, bool interrupt = true, bool fireEvents = true) override;
    void SetIsOn(bool value, bool instant = false, bool interrupt = true, bool fireEvents = true) {
        SetToggle(value, instant, interrupt, fireEvents);
    }
    void SetIsOnWithoutNotify(bool value, bool instant = false, bool interrupt = true) {
        SetToggle(value, instant, interrupt, false);
    }

    void Down();  // plays `down` when interactive
    void Up();    // plays `up` in any case
    // Switches when interactive; nothing otherwise.
    void Click();

    void OnPointerDown(engine::PointerEventData&) override { Down(); }
    void OnPointerUp(engine::PointerEventData&) override { Up(); }
    void OnPointerExit(engine::PointerEventData&) override { Up(); }
    void OnPointerClick(engine::PointerEventData&) override { Click(); }

private:
    bool _isOn = false;
    bool _isInteractive = false;
    engine::SubscriptionSet _relays;
};

}  // namespace bfn::pavilion
