#pragma once

#include <cstdint>

namespace bfn::pavilion {

// One step of a group's queue. Its sequencer begins it when it reaches the
// head of the queue, ticks it every frame from that same frame on, and drops
// it once it is complete.
class Transition {
public:
    enum class Progress : std::int32_t { NotStarted = 0, InProgress = 1, Complete = 2 };

    virtual ~Transition();

    Progress CurrentProgress() const { return _progress; }

    virtual void Begin() = 0;
    virtual void Tick(float /*deltaTime*/) {}

    // Marks the transition running, then begins it.
    void _Begin();
    void Complete() { _progress = Progress::Complete; }

protected:
    Transition() = default;

private:
    Progress _progress = Progress::NotStarted;
};

}  // namespace bfn::pavilion
