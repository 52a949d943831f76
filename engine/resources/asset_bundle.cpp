/*
 * Serves a bundle's assets at once or through requests that complete on a later frame. The async
 * calls put a request in a shared pending list, and a main-thread poller fills it, marks it done
 * and raises its completed event. Unloading a bundle does not cancel its requests: Poll checks the
 * flag when their turn comes. Objects built from templates are noted in the bundle so that Unload
 * can destroy them.
 */
#include "engine/resources/asset_bundle.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "engine/core/time.h"
#include "engine/resources/bundle_file.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct AssetBundleRequests {
    static inline std::vector<std::shared_ptr<AssetBundleRequest>> pending;

    // Completes the requests started on an earlier frame, in start order.
    static void Poll() {
        // The list is moved out first because a completed handler may start new requests, which
        // then go into the emptied list and not into the one being walked.
        auto started = std::move(pending);
        pending.clear();
        for (auto& request : started) {
            // A request started on frame 10 is put back while the count is 10 and completes at 11,
            // so callers have the rest of the frame to attach handlers.
            if (request->_startFrame >= Time::frameCount) {
                pending.push_back(std::move(request));
                continue;
            }
            // An empty name marks a request for the whole bundle; LoadAssetAsync refuses empty
            // names, so the two cannot be confused.
            if (!request->_assetName.empty())
                LoadOne(*request);
            else if (!request->_bundle->IsUnloaded())
                request->_assets = request->_bundle->LoadAllAssets();
            // Gives up the request's share of the bundle, so a finished request that someone keeps
            // does not hold the bundle in memory.
            request->_bundle.reset();
            request->_done = true;
            // Done is already set when handlers run. An exception from one is logged here, so the
            // remaining requests of this pass still complete.
            try {
                request->completed.Raise(*request);
            } catch (...) {
                Log::Exception(std::current_exception(), "AssetBundleRequest.completed");
            }
        }
    }

    static void LoadOne(AssetBundleRequest& request) {
        auto& bundle = *request._bundle;
        if (bundle.IsUnloaded()) {
            request._error = "The asset bundle \"" + bundle.name() + "\" has been unloaded";
            return;
        }
        for (const auto& asset : bundle._assets) {
            // The first asset with the name wins when several share it.
            if (asset->name != request._assetName) continue;
            if (const auto* objectTemplate = dynamic_cast<const ObjectTemplateAsset*>(asset.get())) {
                try {
                    SceneObject* root = InstantiateObjectTemplate(*objectTemplate, bundle.name());
                    request._loadedObject = Ref<SceneObject>(root);
                    bundle._loadedObjects.emplace_back(root);
                } catch (const std::exception& e) {
                    request._error = e.what();
                    // Leaves before _assets is set, so a template that fails to build reports its
                    // error and no asset.
                    return;
                }
            }
            request._assets = {asset};
            return;
        }
    }

    static void EnsurePolled() {
        // The static initialiser runs once, so repeated async calls do not add further pollers.
        static const bool registered = [] {
            Engine::AddMainThreadPoller([] { Poll(); });
            return ResetRegistry::Register([] { pending.clear(); });
        }();
        (void)registered;
    }
};

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAllAssets() const {
    if (_unloaded) throw std::runtime_error("The asset bundle \"" + _name + "\" has been unloaded");
    return _assets;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync() {
    AssetBundleRequests::EnsurePolled();
    auto request = std::make_shared<AssetBundleRequest>();
    // Keeps the bundle alive until Poll has served the request. It requires the bundle to be owned
    // by a shared_ptr already.
    request->_bundle = shared_from_this();
    request->_startFrame = Time::frameCount;
    AssetBundleRequests::pending.push_back(request);
    return request;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& assetName) {
    if (_unloaded) throw std::runtime_error("The asset bundle \"" + _name + "\" has been unloaded");
    bool found = false;
    for (const auto& asset : _assets) found = found || asset->name == assetName;
    if (!found || assetName.empty())
        throw std::runtime_error("The asset bundle \"" + _name + "\" holds no asset \"" + assetName + "\"");
    auto request = LoadAllAssetsAsync();
    // The pending list holds this same object, so naming it now, before Poll reaches it, turns the
    // whole-bundle request into one for a single asset.
    request->_assetName = assetName;
    return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    _unloaded = true;
    if (unloadAllLoadedObjects)
        for (auto& object : _loadedObjects)
            if (SceneObject* alive = object.Get()) Destroy(alive);
    // The list is emptied either way: after Unload(false) the objects live on, and a later
    // Unload(true) no longer reaches them.
    _loadedObjects.clear();
}

SceneObject* AssetBundleRequest::loadedObject() const { return _loadedObject.Get(); }

std::size_t AssetBundle::PendingRequestCount() { return AssetBundleRequests::pending.size(); }

}  // namespace engine
