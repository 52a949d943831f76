#pragma once

#include "engine/tasks/task.h"
#include "sdk/engagement/pavilion/core/sequence.h"
#include "sdk/engagement/pavilion/core/visual_object.h"
#include "sdk/engagement/pavilion/ui/interfaces.h"
#include "sdk/engagement/pavilion/ui/screen.h"
#include "sdk/engagement/pavilion/ui/toggle.h"

namespace bfn::pavilion {

// Changes of look that a flow awaits instead of listening for their events.
// Each task completes on the first matching completion after the call, so
// with interrupt false an earlier run still queued completes it. A task never
// stays pending for a run that cannot report: one played without events, one
// dropped by a later interrupting play or with its visual object, and an
// empty sequence all complete it when they end. An error while starting the
// change faults the task.

struct SequenceExtensions {
    static engine::Task<void> PlayAsync(Sequence& sequence, VisualObject& visualObject, bool instant = false,
                                        bool interrupt = false, bool fireEvents = true);
};

struct ScreenExtensions {
    static engine::Task<void> OpenAsync(Screen& screen, bool instant = false);
    static engine::Task<void> CloseAsync(Screen& screen, bool instant = false);
};

struct InteractiveExtensions {
    static engine::Task<void> SetInteractiveAsync(IInteractive& component, bool value, bool instant);
};

struct ToggleExtensions {
    static engine::Task<void> SetToggleAsync(Toggle& toggle, bool value, bool instant = false, bool interrupt = true,
                                             bool fireEvents = true);
    static engine::Task<void> SetIsOnWithoutNotifyAsync(Toggle& toggle, bool value, bool instant = false,
                                                        bool interrupt = true);
};

}  // namespace bfn::pavilion
