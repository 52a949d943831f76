#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/resources/asset_bundle_web_request.h"
#include "engine/scene/object.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/files/live_ops_file.h"
#include "sdk/liveops/popup/live_ops_popup_component.h"

namespace bfn::liveops {

// Loaded from its first load until its unload; loading twice or unloading
// twice only warns.
class BaseLiveOpsFile : public ILiveOpsFile {
public:
    explicit BaseLiveOpsFile(ILoggerFactory& loggerFactory);

    bool Loaded() const override { return loaded; }
    engine::Task<LiveOpsPopupComponent*> LoadAsync(std::string popupName) override;
    void Unload() override;

protected:
    virtual engine::Task<LiveOpsPopupComponent*> LoadInternalAsync(std::string popupName) = 0;
    virtual void UnLoadInternal() = 0;

    std::shared_ptr<ILogger<>> logger;

private:
    bool loaded = false;
};

// A downloaded bundle: its templates load from the bundle the finished
// request holds, and unloading destroys every object loaded from it.
class AssetBundleLiveOpsFile final : public BaseLiveOpsFile, public ILiveOpsFileTemplates {
public:
    AssetBundleLiveOpsFile(std::shared_ptr<engine::AssetBundleWebRequest> request, ILoggerFactory& loggerFactory);

    // Another template of the loaded bundle; fails (std::runtime_error) for
    // a name the bundle lacks or before the file is loaded.
    engine::Task<LiveOpsPopupComponent*> LoadTemplateAsync(std::string popupName) override;

protected:
    engine::Task<LiveOpsPopupComponent*> LoadInternalAsync(std::string popupName) override;
    void UnLoadInternal() override;

private:
    std::shared_ptr<engine::AssetBundleWebRequest> request;
    std::shared_ptr<engine::AssetBundle> assetBundle;
};

// One downloaded file shared by every creative naming its address. It
// keeps one popup component per popup name, and unloads only when no
// files-in-use member still reports it.
class CachedLiveOpsFile final : public ILiveOpsFile {
public:
    CachedLiveOpsFile(std::shared_ptr<ILiveOpsFile> liveOpsFile, std::shared_ptr<ILiveOpsFilesInUse> filesInUse,
                      std::weak_ptr<ILiveOpsFileCache> fileCache);

    bool Loaded() const override { return LiveOpsFile->Loaded(); }
    engine::Task<LiveOpsPopupComponent*> LoadAsync(std::string popupName) override;
    void Unload() override;

    const std::shared_ptr<ILiveOpsFile> LiveOpsFile;

private:
    std::shared_ptr<ILiveOpsFilesInUse> filesInUse;
    std::weak_ptr<ILiveOpsFileCache> fileCache;
    std::map<std::string, engine::Ref<LiveOpsPopupComponent>> popupComponents;
};

}  // namespace bfn::liveops
