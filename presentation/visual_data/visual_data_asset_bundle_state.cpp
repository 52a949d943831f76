/*
 * Keeps a static map from bundle id to one shared container and routes calls to it. Supplying a
 * bundle goes through EnsureContainerExists, so a bundle may arrive before or after the first
 * request for its assets and both meet in the same container. Releasing a usage and asking about a
 * bundle only look the id up, so they create nothing.
 */
#include "presentation/visual_data/visual_data_asset_bundle_state.h"

namespace lexiburst {

std::shared_ptr<VisualDataAssetBundleContainer> VisualDataAssetBundleState::Find(const std::string& bundleId) {
    const auto it = visualDataAssetBundleContainers.find(bundleId);
    return it == visualDataAssetBundleContainers.end() ? nullptr : it->second;
}

void VisualDataAssetBundleState::DeregisterRuntimeAssetUsage(engine::Object* usingObject, const std::string& bundleId,
                                                             const VisualDataLoadCallback& onLoadComplete) {
    if (const auto container = Find(bundleId)) container->DeregisterRuntimeAssetUsage(usingObject, onLoadComplete);
}

void VisualDataAssetBundleState::AddBundle(const std::string& bundleId, std::shared_ptr<engine::AssetBundle> bundle) {
    if (bundleId.empty() || !bundle) return;
    EnsureContainerExists(bundleId)->ConfigureBundle(std::move(bundle));
}

// Tests the bundle held now, not the container's Configured flag, which can be set while no bundle
// is held.
bool VisualDataAssetBundleState::IsBundleConfigured(const std::string& bundleId) {
    if (bundleId.empty()) return false;
    const auto container = Find(bundleId);
    return container && container->AssetBundle() != nullptr;
}

std::shared_ptr<VisualDataAssetBundleContainer> VisualDataAssetBundleState::EnsureContainerExists(
    const std::string& bundleId) {
    if (bundleId.empty()) return nullptr;
    if (auto container = Find(bundleId)) return container;
    return AddContainer(bundleId);
}

std::shared_ptr<VisualDataAssetBundleContainer> VisualDataAssetBundleState::AddContainer(const std::string& bundleId) {
    if (bundleId.empty()) return nullptr;
    // Without this lookup, emplace would keep the existing entry and the caller would get a
    // container the map does not hold.
    if (auto container = Find(bundleId)) return container;
    auto container = std::make_shared<VisualDataAssetBundleContainer>(bundleId);
    visualDataAssetBundleContainers.emplace(bundleId, container);
    return container;
}

}  // namespace lexiburst
