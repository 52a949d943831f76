#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"

namespace bfn::liveops {

// Where a creative's popup lives: the asset bundle and the manifest bundle
// that names its version. The bundle's address also keys the shared files.
struct DownloadAssetBundleModel {
    std::string AssetBundleManifestUrl;
    std::string AssetBundleUrl;
    static const engine::JsonFieldTable<DownloadAssetBundleModel>& JsonFields();
};

struct DownloadFileModel {
    std::shared_ptr<DownloadAssetBundleModel> AssetBundle;
    static const engine::JsonFieldTable<DownloadFileModel>& JsonFields();
};

// These two travel as strings and, unlike the other live-ops enumerations,
// have no fallback: an unlisted string is a reading error.
enum class BundleType { AssetBundle = 0, Addressable = 1 };
enum class FilePlatformType { IOS = 9, Android = 13 };

struct FileModel {
    FilePlatformType Platform = FilePlatformType::Android;
    std::string FileName;
    std::string ManifestFileName;
    static const engine::JsonFieldTable<FileModel>& JsonFields();
};

// The bundle list of a popup manifest; read, and used by no step of the
// download chain.
struct BundlesModel {
    BundleType Type = BundleType::AssetBundle;
    std::vector<FileModel> FileModels;
    static const engine::JsonFieldTable<BundlesModel>& JsonFields();
};

}  // namespace bfn::liveops

namespace engine {
template <>
struct JsonCodec<bfn::liveops::BundleType> {
    static Json Write(const bfn::liveops::BundleType& value, JsonWriteContext& ctx);
    static void Read(const Json& json, bfn::liveops::BundleType& value);
};
template <>
struct JsonCodec<bfn::liveops::FilePlatformType> {
    static Json Write(const bfn::liveops::FilePlatformType& value, JsonWriteContext& ctx);
    static void Read(const Json& json, bfn::liveops::FilePlatformType& value);
};
}  // namespace engine
