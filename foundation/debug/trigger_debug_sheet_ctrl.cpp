/*
 * Links a button's click to the static debug-sheet event from Start onwards, so whichever debug
 * tools have subscribed receive the request and this code needs no reference to them.
 */
#include "foundation/debug/trigger_debug_sheet_ctrl.h"

#include "debug/events/debug_events.h"
#include "engine/ui/button.h"

namespace lexiburst {

void TriggerDebugSheetCtrl::Start() {
    // The button may outlive this behaviour.
    if (engine::Button* b = button.Get())
        b->onClick.Add([self = engine::Ref<TriggerDebugSheetCtrl>(this)] {
            if (self) self->Trigger();
        });
}

void TriggerDebugSheetCtrl::Trigger() {
    if (DebugEvents::ShowDebugSheet.HasHandlers()) DebugEvents::ShowDebugSheet.Raise();
}

}  // namespace lexiburst
