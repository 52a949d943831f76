#pragma once

#include <memory>
#include <string>

#include "debug/state/idfvs_container.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

// Whether this device is on the packaged debug list. The list is read once;
// a list that cannot be read answers false and is tried again next time.
struct HasOfflineDebugIdfv {
    static constexpr const char* ContainerFolder = "OfflineDebug";
    static constexpr const char* ContainerName = "OfflineDebugIDFVsContainer";

    static bool Execute();

    static std::string ContainerPath() { return std::string(ContainerFolder) + "/" + ContainerName; }

private:
    static inline std::shared_ptr<OfflineDebugIDFVsContainer> _container;
    static inline bool debugEnabled = false;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        _container = nullptr;
        debugEnabled = false;
    });
};

}  // namespace lexiburst
