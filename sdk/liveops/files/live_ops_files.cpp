#include "sdk/liveops/files/live_ops_files.h"

#include <stdexcept>

#include "engine/resources/bundle_file.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/liveops/core/live_ops_logging.h"

namespace bfn::liveops {

BaseLiveOpsFile::BaseLiveOpsFile(ILoggerFactory& loggerFactory)
    : logger(LiveOpsLoggerFactoryExtensions::GetCreativeLogger(loggerFactory)) {}

engine::Task<LiveOpsPopupComponent*> BaseLiveOpsFile::LoadAsync(std::string popupName) {
    if (loaded) {
        if (const ILogHandler* warning = logger->Warning()) warning->Log("Try load loaded AssetBundle " + popupName);
        return engine::Task<LiveOpsPopupComponent*>::FromResult(nullptr);
    }
    loaded = true;
    return LoadInternalAsync(std::move(popupName));
}

void BaseLiveOpsFile::Unload() {
    if (!loaded) {
        if (const ILogHandler* warning = logger->Warning()) warning->Log("Try to unload unloaded AssetBundle");
        return;
    }
    loaded = false;
    UnLoadInternal();
}

AssetBundleLiveOpsFile::AssetBundleLiveOpsFile(std::shared_ptr<engine::AssetBundleWebRequest> request_,
                                               ILoggerFactory& loggerFactory)
    : BaseLiveOpsFile(loggerFactory), request(std::move(request_)) {
    LiveOpsPopupComponent::RegisterBundleType();
}

engine::Task<LiveOpsPopupComponent*> AssetBundleLiveOpsFile::LoadInternalAsync(std::string popupName) {
    assetBundle = request->assetBundle();
    return LoadTemplateAsync(std::move(popupName));
}

engine::Task<LiveOpsPopupComponent*> AssetBundleLiveOpsFile::LoadTemplateAsync(std::string popupName) {
    if (!assetBundle || !Loaded()) throw std::runtime_error("The file is not loaded");
    const auto load = assetBundle->LoadAssetAsync(popupName);
    while (!load->isDone()) co_await engine::Yield();
    if (!load->error().empty()) throw std::runtime_error(load->error());
    engine::SceneObject* root = load->loadedObject();
    if (!root)
        throw std::runtime_error("\"" + popupName + "\" of the asset bundle \"" + assetBundle->name() +
                                 "\" is not an object template");
    co_return root->GetComponent<LiveOpsPopupComponent>();
}

void AssetBundleLiveOpsFile::UnLoadInternal() {
    if (assetBundle) assetBundle->Unload(true);
}

CachedLiveOpsFile::CachedLiveOpsFile(std::shared_ptr<ILiveOpsFile> liveOpsFile, std::shared_ptr<ILiveOpsFilesInUse> filesInUse_,
                                     std::weak_ptr<ILiveOpsFileCache> fileCache_)
    : LiveOpsFile(std::move(liveOpsFile)), filesInUse(std::move(filesInUse_)), fileCache(std::move(fileCache_)) {}

engine::Task<LiveOpsPopupComponent*> CachedLiveOpsFile::LoadAsync(std::string popupName) {
    if (LiveOpsFile->Loaded()) {
        if (const auto it = popupComponents.find(popupName); it != popupComponents.end()) co_return it->second.Get();
        // Another popup of the same bundle loads its own template; only a
        // file that cannot load more answers with the first one.
        if (auto* templates = dynamic_cast<ILiveOpsFileTemplates*>(LiveOpsFile.get())) {
            LiveOpsPopupComponent* component = co_await templates->LoadTemplateAsync(popupName);
            popupComponents[popupName] = engine::Ref<LiveOpsPopupComponent>(component);
            co_return component;
        }
        co_return popupComponents.empty() ? nullptr : popupComponents.begin()->second.Get();
    }
    LiveOpsPopupComponent* component = co_await LiveOpsFile->LoadAsync(popupName);
    popupComponents[popupName] = engine::Ref<LiveOpsPopupComponent>(component);
    co_return component;
}

void CachedLiveOpsFile::Unload() {
    if (filesInUse && filesInUse->IsFileUsed(*this)) return;
    // Leaving the cache may free this wrapper; nothing of it is used after.
    const auto file = LiveOpsFile;
    popupComponents.clear();
    if (const auto cache = fileCache.lock()) cache->RemoveCache(*this);
    file->Unload();
}

}  // namespace bfn::liveops
