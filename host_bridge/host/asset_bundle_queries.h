#pragma once

#include <memory>
#include <string>

#include "engine/resources/asset_bundle.h"

namespace lexiburst {

// The game keeps no asset bundles of its own: nothing is ever cached.
struct GetCachedAssetBundleQry {
    static std::shared_ptr<engine::AssetBundle> Execute(const std::string& /*bundleID*/) { return nullptr; }
};

struct IsBundleCachedQry {
    static bool Execute(const std::string& /*assetBundleId*/) { return false; }
};

}  // namespace lexiburst
