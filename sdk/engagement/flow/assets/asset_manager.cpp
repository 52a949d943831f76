/*
 * Routes each request and each destruction to the provider that the handle's filled-in fields
 * select.
 */
#include "sdk/engagement/flow/assets/asset_manager.h"

#include <stdexcept>
#include <utility>

namespace bfn::flow {

// The order decides when several fields are set: a handle with both Guid and Asset is an Asset,
// and only one with Asset alone is a SceneObject.
AssetType AssetManager::GetAssetType(const AssetHandle& assetHandle) {
    if (!assetHandle.Key.empty()) return AssetType::Addressable;
    if (!assetHandle.Guid.empty()) return AssetType::Asset;
    if (assetHandle.Asset) return AssetType::SceneObject;
    return AssetType::None;
}

BaseAssetProvider& AssetManager::GetAssetProvider(const AssetHandle& assetHandle) {
    switch (GetAssetType(assetHandle)) {
        case AssetType::Addressable: return *AddressableAssetProvider;
        case AssetType::Asset: return *DefaultAssetProvider;
        case AssetType::SceneObject: return *SceneObjectProvider;
        case AssetType::None: break;
    }
    throw std::invalid_argument("GetAssetProvider failed; asset is null or invalid. Check the asset handle.");
}

engine::Task<engine::Ref<engine::Object>> AssetManager::GetObjectAsync(AssetHandle assetHandle, InstanceType type) {
    // Chosen before the handle is moved away below.
    BaseAssetProvider& provider = GetAssetProvider(assetHandle);
    co_return co_await provider.GetObjectAsync(std::move(assetHandle), std::move(type));
}

// Pass the handle the instance came from, as it selects how the instance is let go. An empty
// handle throws, even when instance is null.
void AssetManager::DestroyInstance(const AssetHandle& assetHandle, engine::Object* instance) {
    GetAssetProvider(assetHandle).DestroyInstance(instance);
}

}  // namespace bfn::flow
