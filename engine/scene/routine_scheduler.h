#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

struct RoutineEntry {
    std::uint64_t id = 0;
    Ref<Behaviour> owner;
    std::coroutine_handle<Routine::promise_type> handle;
    bool running = false;
    bool finished = false;
    std::weak_ptr<RoutineEntry> outer;  // the routine waiting for this one to end
    std::weak_ptr<RoutineEntry> inner;  // the nested routine this one waits for
};

// Runs every started routine, in start order, at the frame steps their waits
// name. A routine stopped while it runs (it destroyed its own owner, say) is
// freed as soon as it next suspends, never under its own feet.
class RoutineScheduler {
public:
    static std::shared_ptr<RoutineEntry> Start(Behaviour& owner, Routine routine,
                                               const std::shared_ptr<RoutineEntry>& outer = nullptr);
    static void Stop(const std::shared_ptr<RoutineEntry>& entry);
    static void StopAll(const Behaviour& owner);

    static void ResumeFrameWaits();      // frame step 4
    static void ResumeFixedStepWaits();  // after each fixed step
    static void ResumeEndOfFrameWaits();  // frame step 8

    static std::size_t ActiveCount();
    static void Clear();

    static inline long long fixedStepCount = 0;
    // True from frame step 8 on, so an end-of-frame wait begun there waits for
    // the next frame's end.
    static inline bool pastEndOfFrameStep = false;

private:
    static void Resume(const std::shared_ptr<RoutineEntry>& entry);
    static void Finish(const std::shared_ptr<RoutineEntry>& entry);
    static void Compact();
    static std::shared_ptr<RoutineEntry> Find(const RoutineEntry* raw);

    static std::vector<std::shared_ptr<RoutineEntry>> _entries;  // defined in routine_scheduler.cpp
    static inline std::uint64_t _nextId = 0;
    friend struct Routine::promise_type::NestedAwaiter;
};

}  // namespace engine
