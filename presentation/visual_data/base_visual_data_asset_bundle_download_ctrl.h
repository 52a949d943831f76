#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace lexiburst {

// Gathers the bundle ids a scene needs when its start signal comes, hands
// the cached ones to the bundle state at once and the rest to the download
// step. A concrete controller subscribes to the signal that should start a
// download and calls TryInvokeActionResponse from it; its download step
// calls CheckAllDownloaded as each bundle arrives.
class BaseVisualDataAssetBundleDownloadCtrl : public engine::Behaviour {
public:
    // Grows only through DownloadAssetBundles and shrinks only through
    // CheckAllDownloaded.
    std::vector<std::string> assetBundleIdsToDownload;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void SubscribeActions() = 0;
    virtual void UnsubscribeActions() = 0;
    virtual void TryInvokeActionResponse();
    virtual bool IsActionInvokedValid() { return true; }
    virtual void OnAssetsFinishedDownloading() {}
    virtual std::vector<std::string> GatherAssetBundleIds() = 0;
    virtual bool IsBundleCached(const std::string& assetBundleId);
    virtual void DownloadAssetBundle(const std::string& assetBundleId) = 0;

    void OnActionInvoked();
    void DownloadAssetBundles(const std::vector<std::string>& assetBundleIds);
    void CheckAllDownloaded(const std::string& downloadedBundleId);
    void HandleCachedBundle(const std::string& name, bool didDownload);
};

// Where a real download step would go; this build downloads nothing.
class VisualDataAssetBundleDownloadDownloadOrchestratorCtrl : public BaseVisualDataAssetBundleDownloadCtrl {
protected:
    void DownloadAssetBundle(const std::string& /*assetBundleId*/) override {}
};

}  // namespace lexiburst
