#include "sdk/liveops/files/file_models.h"

#include <utility>

#include "engine/json/json.h"
#include "engine/json/json_fields.h"

namespace bfn::liveops {

const engine::JsonFieldTable<DownloadAssetBundleModel>& DownloadAssetBundleModel::JsonFields() {
    static const auto table = engine::MakeJsonFields<DownloadAssetBundleModel>(
        engine::JsonField("manifest_url", &DownloadAssetBundleModel::AssetBundleManifestUrl),
        engine::JsonField("url", &DownloadAssetBundleModel::AssetBundleUrl));
    return table;
}

const engine::JsonFieldTable<DownloadFileModel>& DownloadFileModel::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<DownloadFileModel>(engine::JsonField("asset_bundle", &DownloadFileModel::AssetBundle));
    return table;
}

const engine::JsonFieldTable<FileModel>& FileModel::JsonFields() {
    static const auto table = engine::MakeJsonFields<FileModel>(engine::JsonField("platform", &FileModel::Platform),
                                                                engine::JsonField("file_name", &FileModel::FileName),
                                                                engine::JsonField("manifest_file_name", &FileModel::ManifestFileName));
    return table;
}

const engine::JsonFieldTable<BundlesModel>& BundlesModel::JsonFields() {
    static const auto table = engine::MakeJsonFields<BundlesModel>(engine::JsonField("type", &BundlesModel::Type),
                                                                   engine::JsonField("files", &BundlesModel::FileModels));
    return table;
}

}  // namespace bfn::liveops

namespace engine {

namespace {

template <typename E, std::size_t N>
void ReadListed(const Json& json, E& value, const std::pair<const char*, E> (&names)[N], const char* type) {
    if (!json.is_string()) json_detail::Mismatch("a string", json);
    const auto& text = json.get_ref<const std::string&>();
    for (const auto& [name, member] : names)
        if (text == name) {
            value = member;
            return;
        }
    throw JsonError("\"" + text + "\" is not a " + type);
}

template <typename E, std::size_t N>
Json WriteListed(E value, const std::pair<const char*, E> (&names)[N]) {
    for (const auto& [name, member] : names)
        if (member == value) return name;
    return nullptr;
}

constexpr std::pair<const char*, bfn::liveops::BundleType> kBundleTypes[] = {
    {"asset_bundle", bfn::liveops::BundleType::AssetBundle}, {"addressable", bfn::liveops::BundleType::Addressable}};
constexpr std::pair<const char*, bfn::liveops::FilePlatformType> kPlatforms[] = {
    {"android", bfn::liveops::FilePlatformType::Android}, {"ios", bfn::liveops::FilePlatformType::IOS}};

}  // namespace

Json JsonCodec<bfn::liveops::BundleType>::Write(const bfn::liveops::BundleType& value, JsonWriteContext&) {
    return WriteListed(value, kBundleTypes);
}
void JsonCodec<bfn::liveops::BundleType>::Read(const Json& json, bfn::liveops::BundleType& value) {
    ReadListed(json, value, kBundleTypes, "BundleType");
}
Json JsonCodec<bfn::liveops::FilePlatformType>::Write(const bfn::liveops::FilePlatformType& value, JsonWriteContext&) {
    return WriteListed(value, kPlatforms);
}
void JsonCodec<bfn::liveops::FilePlatformType>::Read(const Json& json, bfn::liveops::FilePlatformType& value) {
    ReadListed(json, value, kPlatforms, "FilePlatformType");
}

}  // namespace engine
