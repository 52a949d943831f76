#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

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

    void Unload() { _unloaded = true; }
    bool IsUnloaded() const { return _unloaded; }

    // Requests started and not yet completed, over every bundle.
    static std::size_t PendingRequestCount();

private:
    std::string _name;
    std::vector<std::shared_ptr<Asset>> _assets;
    bool _unloaded = false;
};

class AssetBundleRequest {
public:
    bool isDone() const { return _done; }
    float progress() const { return _done ? 1.0f : 0.0f; }
    // Empty until done, and for a bundle unloaded before that.
    const std::vector<std::shared_ptr<Asset>>& allAssets() const { return _assets; }

    Event<AssetBundleRequest&> completed;

private:
    friend class AssetBundle;
    friend struct AssetBundleRequests;
    std::shared_ptr<AssetBundle> _bundle;
    int _startFrame = 0;
    bool _done = false;
    std::vector<std::shared_ptr<Asset>> _assets;
};

}  // namespace engine
