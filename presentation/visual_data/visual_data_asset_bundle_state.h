#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/reset_registry.h"
#include "presentation/visual_data/visual_data_asset_bundle_container.h"

namespace lexiburst {

// One container per bundle id, made on first use and kept for the run.
struct VisualDataAssetBundleState {
    static inline std::map<std::string, std::shared_ptr<VisualDataAssetBundleContainer>> visualDataAssetBundleContainers;

    // T is a concrete runtime assets kind. No id answers with none.
    template <typename T>
    static void GetRuntimeAssets(engine::Object* usingObject, const std::string& bundleId,
                                 const VisualDataLoadCallback& onLoadComplete, bool async) {
        const auto container = EnsureContainerExists(bundleId);
        if (!container) {
            onLoadComplete(nullptr);
            return;
        }
        container->template LoadRuntimeAssets<T>(usingObject, onLoadComplete, async);
    }

    static void DeregisterRuntimeAssetUsage(engine::Object* usingObject, const std::string& bundleId,
                                            const VisualDataLoadCallback& onLoadComplete);
    static void AddBundle(const std::string& bundleId, std::shared_ptr<engine::AssetBundle> bundle);
    static bool IsBundleConfigured(const std::string& bundleId);
    // The container of the id, made if it has none; none for an empty id.
    static std::shared_ptr<VisualDataAssetBundleContainer> EnsureContainerExists(const std::string& bundleId);
    static std::shared_ptr<VisualDataAssetBundleContainer> AddContainer(const std::string& bundleId);

private:
    static std::shared_ptr<VisualDataAssetBundleContainer> Find(const std::string& bundleId);
    static inline const bool _resetRegistered =
        engine::ResetRegistry::Register([] { visualDataAssetBundleContainers.clear(); });
};

}  // namespace lexiburst
