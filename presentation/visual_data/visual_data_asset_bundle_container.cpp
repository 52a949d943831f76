/*
 * Holds one asset bundle, the objects using it and the callbacks waiting for its assets. Usages
 * may register before the bundle arrives; ConfigureBundle then starts the load for them.
 * Synchronous and asynchronous loads both end in CompleteLoad, which hands the runtime assets to
 * the waiting callbacks, or null when there is nothing to deliver. When
 * DeregisterRuntimeAssetUsage removes the last usage, the runtime assets are disposed.
 */
#include "presentation/visual_data/visual_data_asset_bundle_container.h"

#include <algorithm>
#include <exception>

#include "presentation/visual_data/visual_data_module_events.h"

namespace lexiburst {

void VisualDataAssetBundleContainer::ConfigureBundle(std::shared_ptr<engine::AssetBundle> bundle) {
    // Replacing a held bundle with a different one, null included, is logged and starts no load.
    // Configuring the same bundle again takes the normal path below.
    if (_assetBundle && bundle != _assetBundle) {
        engine::Log::Error("Assigned new bundle for bundle " + _assetBundleId);
        _assetBundle = std::move(bundle);
        return;
    }
    _assetBundle = std::move(bundle);
    _configured = true;
    DropDeadUsages();
    if (HasUsages() && _assetBundle) LoadAssetBundle({}, true);
}

void VisualDataAssetBundleContainer::RegisterUsage(engine::Object* usage) {
    if (!usage) return;
    DropDeadUsages();
    // An object is listed once however often it registers, so a single deregistration removes it.
    if (std::find(usages.begin(), usages.end(), usage) == usages.end()) usages.emplace_back(usage);
}

void VisualDataAssetBundleContainer::DeregisterUsage(engine::Object* usage) {
    if (!usage) return;
    DropDeadUsages();
    if (const auto it = std::find(usages.begin(), usages.end(), usage); it != usages.end()) usages.erase(it);
}

void VisualDataAssetBundleContainer::DeregisterRuntimeAssetUsage(engine::Object* usage,
                                                                 const VisualDataLoadCallback& onLoadComplete) {
    // Like taking one handler off a multicast callback: the last one added.
    if (const auto it = std::find(_onLoadComplete.rbegin(), _onLoadComplete.rend(), onLoadComplete);
        it != _onLoadComplete.rend())
        _onLoadComplete.erase(std::next(it).base());
    DeregisterUsage(usage);
    // While other usages remain, the runtime assets and the other waiting callbacks are kept.
    if (!usages.empty()) return;
    _onLoadComplete.clear();
    if (_runtimeAssets) {
        _runtimeAssets->Dispose();
        _runtimeAssets.reset();
    }
}

void VisualDataAssetBundleContainer::Dispose() {
    _onLoadComplete.clear();
    if (_runtimeAssets) _runtimeAssets->Dispose();
    _assetBundle.reset();
}

void VisualDataAssetBundleContainer::AddWaiting(const VisualDataLoadCallback& callback) {
    if (callback) _onLoadComplete.push_back(callback);
}

// Needs a bundle to be set, as it is used here without a check. An empty callback is allowed and
// simply adds no one to the waiting list.
void VisualDataAssetBundleContainer::LoadAssetBundle(const VisualDataLoadCallback& onLoadComplete, bool async) {
    AddWaiting(onLoadComplete);
    if (!async) {
        try {
            const auto assets = _assetBundle->LoadAllAssets();
            CompleteLoad(&assets);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[VisualDataAssetBundleContainer][LoadAssetBundle] -> ") + e.what());
        }
        return;
    }
    // One request serves everyone: a caller arriving while it runs has already joined the waiting
    // list above.
    if (_assetBundleRequest) return;
    _assetBundleRequest = _assetBundle->LoadAllAssetsAsync();
    // The handler holds only a weak reference, so a pending request does not keep the container
    // alive. This relies on the container being owned by a shared_ptr.
    _requestCompleted = _assetBundleRequest->completed.Add([weak = weak_from_this()](engine::AssetBundleRequest& request) {
        if (const auto self = weak.lock()) self->OnRequestCompleted(request);
    });
}

void VisualDataAssetBundleContainer::OnRequestCompleted(engine::AssetBundleRequest& request) {
    _requestCompleted.Reset();
    // A synchronous load may have completed first and forgotten this request.
    if (_assetBundleRequest.get() != &request) return;
    CompleteLoad(&request.allAssets());
}

void VisualDataAssetBundleContainer::CompleteLoad(const std::vector<std::shared_ptr<engine::Asset>>* assets) {
    DropDeadUsages();
    // Usages may have gone while the load ran, so delivery is decided now and not when the load
    // began.
    const bool deliver = _runtimeAssets && HasUsages() && assets;
    // Taken before anyone is called, so a callback that asks again waits for
    // a load of its own rather than being forgotten with these.
    auto waiting = std::move(_onLoadComplete);
    _onLoadComplete.clear();
    _assetBundleRequest.reset();
    if (deliver) {
        // A local reference keeps the object alive through the loop, since a callback may
        // deregister the last usage and reset the member.
        const auto runtimeAssets = _runtimeAssets;
        runtimeAssets->AssignAssets(_assetBundleId, assets);
        for (const auto& callback : waiting) callback(runtimeAssets);
        VisualDataModuleEvents::OnVisualDataAssetBundleLoaded.Raise(_assetBundleId);
    } else {
        // Waiting callbacks are still called when nothing is delivered, so they must accept null.
        for (const auto& callback : waiting) callback(nullptr);
    }
}

void VisualDataAssetBundleContainer::DropDeadUsages() {
    // Walks backwards so that erasing an entry shifts only those already checked. The test comes
    // before the decrement's result is used, so an empty list never indexes below zero.
    for (std::size_t i = usages.size(); i-- > 0;)
        if (!usages[i]) usages.erase(usages.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace lexiburst
