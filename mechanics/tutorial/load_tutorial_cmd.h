#pragma once

#include <thread>

#include "engine/tasks/task.h"

namespace lexiburst {

// Sets the game up for the tutorial: Tutorial mode, chapter progress back to
// the start, the packaged config loaded (read and parsed off the main
// thread), no missions and no level, and the tutorial marked completed, so a
// player who leaves it is not offered it again. A config that is missing or
// does not parse is logged and the game goes on in Level mode, to the first
// level. Completes on the main thread.
struct LoadTutorialCmd {
    static engine::Task<> Execute();

    // The thread the last config was parsed on (for checks).
    static std::thread::id LastParseThread() { return _lastParseThread; }

private:
    static engine::Task<bool> LoadConfigFromResources();
    static inline std::thread::id _lastParseThread;
};

}  // namespace lexiburst
