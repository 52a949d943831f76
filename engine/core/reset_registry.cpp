/*
 * Keeps reset callbacks in a mutex-guarded list and runs them on request.
 */
#include "engine/core/reset_registry.h"

namespace engine {

ResetRegistry::Store& ResetRegistry::GetStore() {
    static Store store;
    return store;
}

bool ResetRegistry::Register(ResetFn reset) {
    Store& store = GetStore();
    std::lock_guard lock(store.mutex);
    store.resets.push_back(std::move(reset));
    return true;
}

void ResetRegistry::ResetAll() {
    // Running a copy with the lock released lets a reset call Register without deadlocking; what
    // it adds waits for the next ResetAll.
    std::vector<ResetFn> snapshot;
    {
        Store& store = GetStore();
        std::lock_guard lock(store.mutex);
        snapshot = store.resets;
    }
    for (auto& reset : snapshot) reset();
}

}  // namespace engine
