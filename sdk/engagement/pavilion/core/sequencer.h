#pragma once

#include <deque>
#include <memory>

#include "sdk/engagement/pavilion/core/transition.h"

namespace bfn::pavilion {

// A group's queue of transitions, run one at a time in the order added.
class Sequencer {
public:
    // The most transitions one pass completes; the rest wait for the next
    // pass. Only a queue that refills itself from its own callbacks (a
    // sequence replaying itself on completion) ever gets there, and without
    // the bound such a queue would never let the frame end.
    static constexpr int kMaxTransitionsPerPass = 1000;

    void Add(std::shared_ptr<Transition> transition);
    void Clear() { _queue.clear(); }

    // Runs the head: begins it if new, ticks it by the whole frame delta
    // (also in the frame it began), and when it has completed drops it and
    // goes on with the next, in the same frame. Returns false when the pass
    // stopped at the bound above.
    bool Tick(float deltaTime);

    int Count() const { return static_cast<int>(_queue.size()); }

private:
    std::deque<std::shared_ptr<Transition>> _queue;
};

}  // namespace bfn::pavilion
