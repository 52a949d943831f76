#include "engine/resources/asset_bundle.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "engine/core/time.h"

namespace engine {

struct AssetBundleRequests {
    static inline std::vector<std::shared_ptr<AssetBundleRequest>> pending;

    // Completes the requests started on an earlier frame, in start order.
    static void Poll() {
        auto started = std::move(pending);
        pending.clear();
        for (auto& request : started) {
            if (request->_startFrame >= Time::frameCount) {
                pending.push_back(std::move(request));
                continue;
            }
            if (!request->_bundle->IsUnloaded()) request->_assets = request->_bundle->LoadAllAssets();
            request->_bundle.reset();
            request->_done = true;
            try {
                request->completed.Raise(*request);
            } catch (...) {
                Log::Exception(std::current_exception(), "AssetBundleRequest.completed");
            }
        }
    }

    static void EnsurePolled() {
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
    request->_bundle = shared_from_this();
    request->_startFrame = Time::frameCount;
    AssetBundleRequests::pending.push_back(request);
    return request;
}

std::size_t AssetBundle::PendingRequestCount() { return AssetBundleRequests::pending.size(); }

}  // namespace engine
