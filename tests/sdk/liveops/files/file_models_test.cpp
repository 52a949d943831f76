/*
 * Checks how the file models are read from JSON: field names, nested models and enumerations.
 * Enumerations travel as lower-case words, and a value that is not listed is an error instead of a
 * default.
 */
#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/json/json_error.h"
#include "engine/json/json_text.h"
#include "sdk/liveops/files/file_models.h"

namespace {

using bfn::liveops::BundlesModel;
using bfn::liveops::BundleType;
using bfn::liveops::DownloadFileModel;
using bfn::liveops::FilePlatformType;

TEST(FileModelsTest, ACreativesFileNamesItsManifestAndBundle) {
    // The manifest address comes from "manifest_url" and the bundle address from plain "url", so a
    // swap of the two keys would show up here.
    const auto model = engine::FromJson<DownloadFileModel>(
        engine::ParseJson(R"({"asset_bundle":{"manifest_url":"https://cdn/p.manifest","url":"https://cdn/p"}})"));
    ASSERT_NE(model.AssetBundle, nullptr);
    EXPECT_EQ(model.AssetBundle->AssetBundleManifestUrl, "https://cdn/p.manifest");
    EXPECT_EQ(model.AssetBundle->AssetBundleUrl, "https://cdn/p");
}

TEST(FileModelsTest, BundleListsReadTheirEnumerationsAndRefuseUnlistedOnes) {
    // The second file has only its platform, which shows that the file names may be left out.
    const auto bundles = engine::FromJson<BundlesModel>(engine::ParseJson(
        R"({"type":"addressable","files":[{"platform":"ios","file_name":"a","manifest_file_name":"a.manifest"},{"platform":"android"}]})"));
    EXPECT_EQ(bundles.Type, BundleType::Addressable);
    ASSERT_EQ(bundles.FileModels.size(), 2u);
    EXPECT_EQ(bundles.FileModels[0].Platform, FilePlatformType::IOS);
    EXPECT_EQ(bundles.FileModels[0].ManifestFileName, "a.manifest");
    EXPECT_EQ(bundles.FileModels[1].Platform, FilePlatformType::Android);
    EXPECT_EQ(engine::ToJson(bundles)["type"], "addressable");

    // One case each for an unknown bundle type, an unknown platform deep inside the list, and a
    // number where a word belongs.
    for (const char* text : {R"({"type":"scene"})", R"({"files":[{"platform":"windows"}]})", R"({"type":3})"})
        EXPECT_THROW(engine::FromJson<BundlesModel>(engine::ParseJson(text)), engine::JsonError) << text;
}

}  // namespace
