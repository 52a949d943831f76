#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

struct VisualDataModuleEvents {
    static inline engine::Event<const std::string&> OnVisualDataAssetBundleLoaded;
    // The bundle id, and whether it was just downloaded rather than found cached.
    static inline engine::Event<const std::string&, bool> OnAssetBundleLoaded;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        OnVisualDataAssetBundleLoaded.Clear();
        OnAssetBundleLoaded.Clear();
    });
};

}  // namespace lexiburst
