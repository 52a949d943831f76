/*
 * Relays the start and completion of a screen's two sequences to its four events, passing the
 * screen along.
 */
#include "sdk/engagement/pavilion/ui/screen.h"

namespace bfn::pavilion {

void Screen::Initialize() {
    Container::Initialize();
    // Cleared first, so that a repeated Initialize does not stack a second set of relays.
    _relays.Clear();
    _relays.Add(opened.Start.Add([this] { OpenStart.Raise(this); }));
    _relays.Add(opened.Complete.Add([this] { OpenComplete.Raise(this); }));
    _relays.Add(closed.Start.Add([this] { CloseStart.Raise(this); }));
    _relays.Add(closed.Complete.Add([this] { CloseComplete.Raise(this); }));
}

void Screen::Open(bool instant) { PlayOn(opened, instant); }
void Screen::Close(bool instant) { PlayOn(closed, instant); }

}  // namespace bfn::pavilion
