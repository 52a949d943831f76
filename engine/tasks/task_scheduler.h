#pragma once

namespace engine {

// The frame loop's entry into the task system: called once per frame, in
// step 5, just before the main-thread queue drains. It resumes frame yields
// and delays whose time has come.
struct TaskScheduler {
    static void PollFrame();
};

}  // namespace engine
