#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "mechanics/ftue/ftue_data.h"

namespace lexiburst {

struct FtueEvents {
    // A scene that can show hints has started.
    static inline engine::Event<> FtueSceneLoaded;
    // Queues a hint; one without data or source is ignored.
    static inline engine::Event<std::shared_ptr<FtueData>> ShowFtue;
    // The last queued hint is done: the overlay goes.
    static inline engine::Event<> ClearFtue;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        FtueSceneLoaded.Clear();
        ShowFtue.Clear();
        ClearFtue.Clear();
    });
};

}  // namespace lexiburst
