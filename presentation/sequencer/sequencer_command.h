#pragma once

#include <functional>
#include <memory>

#include "presentation/sequencer/sequencer_target.h"

namespace lexiburst {

// What one step of a sequence runs: made by its asset for one step and one
// target, and owned by that step alone.
class ISequencerCommand {
public:
    virtual ~ISequencerCommand() = default;

    // Sets the target's initial state; runs when the sequencer initialises.
    virtual void Init() = 0;
    // A run of the owning sequence has started (before its first step).
    virtual void SequenceTriggered() = 0;
    // Starts the command; it calls onCommandComplete when done (at once for
    // instant commands, possibly more than once).
    virtual void Execute(std::function<void()> onCommandComplete) = 0;
    // Puts the target back as it was before the command touched it.
    virtual void Restore() = 0;
    // Stops whatever the command has running, without reporting completion.
    virtual void Disable() = 0;
};

// The shared, read-only asset a command kind is authored as.
class BaseSequencerCommandSo {
public:
    virtual ~BaseSequencerCommandSo() = default;
    // A new runtime command bound to the target. Throws when the target does
    // not fit the command; nullptr means the step runs without a command.
    virtual std::shared_ptr<ISequencerCommand> CreateInstance(const SequencerTarget& targetObject) const = 0;
};

}  // namespace lexiburst
