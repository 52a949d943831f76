#pragma once

#include <optional>

#include "engine/core/reset_registry.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"

namespace bfn {

// Firebase's one start-up check per process, shared by the analytics sink
// and crash reporting: the first caller runs it, every later caller (also
// one that comes while it is still running) awaits that same result.
struct FirebaseInitializer {
    // Whether Firebase is available. Logs "Firebase Initialized" at Info
    // once the check answers, whatever it answered; a check that throws is
    // logged at Error and leaves Firebase unavailable.
    static engine::Task<bool> Init();
    // False until the check has answered Available.
    static bool IsFirebaseAvailable() { return isFirebaseAvailable; }

private:
    static engine::Task<bool> RunCheck(engine::TaskCompletionSource<bool> completion);

    static inline std::optional<engine::TaskCompletionSource<bool>> _initializationTcs;
    static inline bool isFirebaseAvailable = false;
    static inline bool _registered = engine::ResetRegistry::Register([] {
        _initializationTcs.reset();
        isFirebaseAvailable = false;
    });
};

}  // namespace bfn
