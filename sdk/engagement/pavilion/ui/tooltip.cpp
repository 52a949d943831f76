/*
 * Opens a tooltip on its button's clicks and closes it from Tick when the time is used up, so it
 * closes by itself only while it is ticked.
 */
#include "sdk/engagement/pavilion/ui/tooltip.h"

#include "sdk/engagement/pavilion/ui/button.h"

namespace bfn::pavilion {

void Tooltip::Initialize() {
    VisualComponent::Initialize();
    _listening.Clear();
    if (Button* target = button.Get()) {
        _listening.Add(target->Clicked.Add([this](IClickable*) {
            // The options are read at each click, so changing them needs no new Initialize.
            if (HasOption(displayOptions, DisplayOptions::Interactive)) Open();
        }));
        _listening.Add(target->ClickedNonInteractive.Add([this](IClickable*) {
            if (HasOption(displayOptions, DisplayOptions::NonInteractive)) Open();
        }));
    }
}

void Tooltip::Open() {
    PlayOn(opened, false);
    _remainingDuration = openDuration;
}

void Tooltip::Tick(float deltaTime) {
    VisualComponent::Tick(deltaTime);
    // Zero means no countdown is running; without this return `closed` would replay on every tick.
    if (_remainingDuration <= 0.0f) return;
    _remainingDuration -= deltaTime;
    if (_remainingDuration <= 0.0f) {
        _remainingDuration = 0.0f;
        PlayOn(closed, false);
    }
}

}  // namespace bfn::pavilion
