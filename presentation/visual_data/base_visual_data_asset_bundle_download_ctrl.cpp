/*
 * Sorts the bundle ids a scene asks for into cached ones, announced at once, and missing ones,
 * kept in assetBundleIdsToDownload until they arrive. The flow runs from TryInvokeActionResponse
 * through OnActionInvoked to DownloadAssetBundles, and ends in OnAssetsFinishedDownloading once
 * the list is empty.
 */
#include "presentation/visual_data/base_visual_data_asset_bundle_download_ctrl.h"

#include <algorithm>

#include "host_bridge/host/asset_bundle_queries.h"
#include "presentation/visual_data/visual_data_asset_bundle_state.h"
#include "presentation/visual_data/visual_data_module_events.h"

namespace lexiburst {

void BaseVisualDataAssetBundleDownloadCtrl::OnEnable() {
    // Tried once before subscribing, so a start condition that already holds is acted on without
    // waiting for another signal.
    TryInvokeActionResponse();
    SubscribeActions();
}

void BaseVisualDataAssetBundleDownloadCtrl::OnDisable() { UnsubscribeActions(); }

void BaseVisualDataAssetBundleDownloadCtrl::TryInvokeActionResponse() {
    if (IsActionInvokedValid()) OnActionInvoked();
}

bool BaseVisualDataAssetBundleDownloadCtrl::IsBundleCached(const std::string& assetBundleId) {
    return IsBundleCachedQry::Execute(assetBundleId);
}

void BaseVisualDataAssetBundleDownloadCtrl::OnActionInvoked() {
    const auto ids = GatherAssetBundleIds();
    // With no ids gathered nothing happens at all, and OnAssetsFinishedDownloading is not called
    // either.
    if (!ids.empty()) DownloadAssetBundles(ids);
}

void BaseVisualDataAssetBundleDownloadCtrl::DownloadAssetBundles(const std::vector<std::string>& assetBundleIds) {
    bool metCached = false;
    for (const auto& id : assetBundleIds) {
        if (id.empty()) continue;
        // An id already waiting, from this call or an earlier one, is not queued twice.
        if (std::find(assetBundleIdsToDownload.begin(), assetBundleIdsToDownload.end(), id) !=
            assetBundleIdsToDownload.end())
            continue;
        if (IsBundleCached(id)) {
            HandleCachedBundle(id, false);
            metCached = true;
        } else {
            assetBundleIdsToDownload.push_back(id);
        }
    }
    // Finishes here only if something was cached and nothing is waiting. With A cached and B
    // missing, the finish comes later, when CheckAllDownloaded removes B.
    if (metCached && assetBundleIdsToDownload.empty()) {
        OnAssetsFinishedDownloading();
        return;
    }
    // A copy: a download step may finish at once and shorten the list.
    const auto pending = assetBundleIdsToDownload;
    for (const auto& id : pending) DownloadAssetBundle(id);
}

// An id that is not in the list removes nothing, but the finish still fires if the list is empty.
void BaseVisualDataAssetBundleDownloadCtrl::CheckAllDownloaded(const std::string& downloadedBundleId) {
    const auto it = std::find(assetBundleIdsToDownload.begin(), assetBundleIdsToDownload.end(), downloadedBundleId);
    if (it != assetBundleIdsToDownload.end()) assetBundleIdsToDownload.erase(it);
    if (assetBundleIdsToDownload.empty()) OnAssetsFinishedDownloading();
}

void BaseVisualDataAssetBundleDownloadCtrl::HandleCachedBundle(const std::string& name, bool didDownload) {
    auto bundle = GetCachedAssetBundleQry::Execute(name);
    if (!bundle) return;
    // Added to the state before the event is raised, so a handler can already look the bundle up
    // there.
    VisualDataAssetBundleState::AddBundle(name, std::move(bundle));
    VisualDataModuleEvents::OnAssetBundleLoaded.Raise(name, didDownload);
}

}  // namespace lexiburst
