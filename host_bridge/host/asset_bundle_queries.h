#pragma once

#include <memory>
#include <string>

namespace lexiburst {

// A bundle of assets downloaded at run time.
class AssetBundle;

// The game keeps no asset bundles of its own: nothing is ever cached.
struct GetCachedAssetBundleQry {
    static std::shared_ptr<AssetBundle> Execute(const std::string& /*bundleID*/) { return nullptr; }
};

struct IsBundleCachedQry {
    static bool Execute(const std::string& /*assetBundleId*/) { return false; }
};

}  // namespace lexiburst
