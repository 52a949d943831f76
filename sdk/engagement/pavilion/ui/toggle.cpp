/*
 * Keeps the on and interactive states of a switch and plays the matching sequences. The state
 * fields change at once, while Toggled and ValueChanged wait for the sequence to start, so IsOn
 * can be ahead of what listeners have heard.
 */
#include "sdk/engagement/pavilion/ui/toggle.h"

namespace bfn::pavilion {

void Toggle::Initialize() {
    VisualComponent::Initialize();
    _relays.Clear();
    _relays.Add(on.Start.Add([this] { Toggled.Raise(this, true); }));
    _relays.Add(off.Start.Add([this] { Toggled.Raise(this, false); }));
    _relays.Add(interactive.Start.Add([this] { SetInteractiveStart.Raise(this, true); }));
    _relays.Add(interactive.Complete.Add([this] { SetInteractiveComplete.Raise(this, true); }));
    _relays.Add(noninteractive.Start.Add([this] { SetInteractiveStart.Raise(this, false); }));
    _relays.Add(noninteractive.Complete.Add([this] { SetInteractiveComplete.Raise(this, false); }));
    _relays.Add(on.Start.Add([this] { ValueChanged.Raise(true); }));
    _relays.Add(off.Start.Add([this] { ValueChanged.Raise(false); }));
    // Comes after the relays are in place, so that they carry this first change too. It also makes
    // a toggle interactive again when it is re-initialised.
    SetInteractive(true, true);
}

void Toggle::SetInteractive(bool value, bool instant) {
    _isInteractive = value;
    Sequence& look = value ? interactive : noninteractive;
    if (!look.HasSteps()) {
        // No look plays, so no sequence would ever report: the change is
        // done at once, and a container or a wait counting on it goes on.
        SetInteractiveStart.Raise(this, value);
        SetInteractiveComplete.Raise(this, value);
        return;
    }
    PlayOn(look, instant);
}

void Toggle::SetToggle(bool value, bool instant, bool interrupt, bool fireEvents) {
    _isOn = value;
    PlayOn(value ? on : off, instant, interrupt, fireEvents);
}

void Toggle::Down() {
    if (_isInteractive) PlayOn(down, false);
}

// Not gated, so that a toggle which turned noninteractive while held down still gets its release
// look.
void Toggle::Up() { PlayOn(up, false); }

void Toggle::Click() {
    if (_isInteractive) SetToggle(!_isOn, false, true, true);
}

}  // namespace bfn::pavilion
