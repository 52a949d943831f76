#include "sdk/engagement/pavilion/ui/button.h"

namespace bfn::pavilion {

void Button::Initialize() {
    VisualComponent::Initialize();
    _relays.Clear();
    _relays.Add(interactive.Start.Add([this] { SetInteractiveStart.Raise(this, true); }));
    _relays.Add(interactive.Complete.Add([this] { SetInteractiveComplete.Raise(this, true); }));
    _relays.Add(noninteractive.Start.Add([this] { SetInteractiveStart.Raise(this, false); }));
    _relays.Add(noninteractive.Complete.Add([this] { SetInteractiveComplete.Raise(this, false); }));
    SetInteractive(true, true);
}

void Button::SetInteractive(bool value, bool instant) {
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

void Button::Down() {
    if (_isInteractive) PlayOn(down, false);
}

void Button::Up() { PlayOn(up, false); }

void Button::Click() {
    if (_isInteractive) Clicked.Raise(this);
    else ClickedNonInteractive.Raise(this);
}

}  // namespace bfn::pavilion
