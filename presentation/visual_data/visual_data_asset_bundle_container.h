#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/resources/asset_bundle.h"
#include "engine/scene/object.h"
#include "host_bridge/host/asset_bundle_queries.h"
#include "presentation/visual_data/visual_data_load_callback.h"
#include "presentation/visual_data/visual_data_runtime_assets.h"

namespace lexiburst {

// Loads one asset bundle's assets into runtime assets for as long as some
// user keeps them, and lets them go when the last one leaves. Users are
// engine objects; one the engine destroyed drops out at the next
// registration, deregistration, configuration or completion. Main thread
// only. Made through std::make_shared, so a pending load's completion can
// tell whether the container is still there.
class VisualDataAssetBundleContainer : public std::enable_shared_from_this<VisualDataAssetBundleContainer> {
public:
    explicit VisualDataAssetBundleContainer(std::string assetBundleId) : _assetBundleId(std::move(assetBundleId)) {}

    const std::string& AssetBundleId() const { return _assetBundleId; }
    const std::shared_ptr<engine::AssetBundle>& AssetBundle() const { return _assetBundle; }
    bool Configured() const { return _configured; }
    bool HasUsages() const { return !_onLoadComplete.empty() || !usages.empty() || _runtimeAssets != nullptr; }

    template <typename T>
    void LoadRuntimeAssets(engine::Object* usage, const VisualDataLoadCallback& onLoadComplete, bool async) {
        static_assert(std::is_base_of_v<VisualDataRuntimeAssets, T> && std::is_default_constructible_v<T>);
        RegisterUsage(usage);
        if (!_assetBundle) {
            _assetBundle = GetCachedAssetBundleQry::Execute(_assetBundleId);
            if (_assetBundle) {
                if (!_runtimeAssets) _runtimeAssets = std::make_shared<T>();
                AddWaiting(onLoadComplete);
                if (!_configured) ConfigureBundle(_assetBundle);
            } else if (_configured) {
                DeregisterUsage(usage);
                onLoadComplete(nullptr);
            } else {
                // Answered when a bundle is configured.
                if (!_runtimeAssets) _runtimeAssets = std::make_shared<T>();
                AddWaiting(onLoadComplete);
            }
            return;
        }
        if (!_runtimeAssets) {
            _runtimeAssets = std::make_shared<T>();
            LoadAssetBundle(onLoadComplete, async);
        } else if (_runtimeAssets->Initialised()) {
            onLoadComplete(_runtimeAssets);
        } else if (!async) {
            engine::Log::Info(_assetBundleId +
                              " is being requested synchronously while waiting for an async operation. This may have side effects.");
            LoadAssetBundle(onLoadComplete, false);
        } else {
            AddWaiting(onLoadComplete);
        }
    }

    // A different bundle replaces the held one without a reload, and is
    // logged; otherwise the bundle is taken and, with users, loaded.
    void ConfigureBundle(std::shared_ptr<engine::AssetBundle> bundle);

    void RegisterUsage(engine::Object* usage);
    void DeregisterUsage(engine::Object* usage);
    // The last user to leave disposes the runtime assets.
    void DeregisterRuntimeAssetUsage(engine::Object* usage, const VisualDataLoadCallback& onLoadComplete);
    // Lets the runtime assets and the bundle go; the container stays configured.
    void Dispose();

    std::size_t UsageCount() const { return usages.size(); }

private:
    void AddWaiting(const VisualDataLoadCallback& callback);
    void LoadAssetBundle(const VisualDataLoadCallback& onLoadComplete, bool async);
    void OnRequestCompleted(engine::AssetBundleRequest& request);
    void CompleteLoad(const std::vector<std::shared_ptr<engine::Asset>>* assets);
    void DropDeadUsages();

    std::string _assetBundleId;
    std::shared_ptr<engine::AssetBundle> _assetBundle;
    std::shared_ptr<engine::AssetBundleRequest> _assetBundleRequest;
    engine::Subscription _requestCompleted;
    std::shared_ptr<VisualDataRuntimeAssets> _runtimeAssets;
    bool _configured = false;
    std::vector<engine::Ref<engine::Object>> usages;
    std::vector<VisualDataLoadCallback> _onLoadComplete;
};

}  // namespace lexiburst
