#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace engine {

class SceneObject;

// Base of the data a bundle may carry: records in the program's own
// formats, never code.
class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
};

class AssetBundleRequest;

// A named set of loaded assets. Loading all of them is either at once or a
// request that completes on a later frame, in frame step 5, raising its
// completed event. An unloaded bundle's loads fail.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    AssetBundle(std::string name, std::vector<std::shared_ptr<Asset>> assets)
        : _name(std::move(name)), _assets(std::move(assets)) {}

    const std::string& name() const { return _name; }

    // Throws std::runtime_error once the bundle is unloaded.
    std::vector<std::shared_ptr<Asset>> LoadAllAssets() const;
    // The request holds the bundle until it completes; one unloaded by then
    // completes with no assets.
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync();
    // One asset by name, completing on a later frame; an object template
    // becomes objects then (the request's loadedObject()), owned by this
    // bundle. Throws std::runtime_error for a name the bundle lacks or once
    // it is unloaded.
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& assetName);

    // Later loads fail; with `unloadAllLoadedObjects` every object loaded
    // from the bundle is destroyed too.
    void Unload(bool unloadAllLoadedObjects = false);
    bool IsUnloaded() const { return _unloaded; }

    // Requests started and not yet completed, over every bundle.
    static std::size_t PendingRequestCount();

private:
    std::string _name;
    std::vector<std::shared_ptr<Asset>> _assets;
    std::vector<Ref<SceneObject>> _loadedObjects;
    bool _unloaded = false;
    friend struct AssetBundleRequests;
};

class AssetBundleRequest {
public:
    bool isDone() const { return _done; }
    float progress() const { return _done ? 1.0f : 0.0f; }
    // Empty until done, and for a bundle unloaded before that.
    const std::vector<std::shared_ptr<Asset>>& allAssets() const { return _assets; }
    // For a load of one asset: the asset, and the root of the objects made
    // from a template; none until done, and when the load failed.
    std::shared_ptr<Asset> asset() const { return _assets.empty() ? nullptr : _assets.front(); }
    SceneObject* loadedObject() const;
    // Why a load of one asset failed; empty otherwise.
    const std::string& error() const { return _error; }

    Event<AssetBundleRequest&> completed;

private:
    friend class AssetBundle;
    friend struct AssetBundleRequests;
    std::shared_ptr<AssetBundle> _bundle;
    int _startFrame = 0;
    bool _done = false;
    std::vector<std::shared_ptr<Asset>> _assets;
    std::string _assetName;  // empty for a load of all assets
    Ref<SceneObject> _loadedObject;
    std::string _error;
};

}  // namespace engine
