#pragma once

#include <memory>

#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "sdk/engagement/flow/assets/asset_handle.h"
#include "sdk/engagement/flow/assets/asset_providers.h"

namespace bfn::flow {

// Picks the provider that matches how a handle names its asset: a key makes
// it addressable, else an identifier makes it an asset, else a set asset is
// an object of the scene.
struct AssetManager {
    static inline const std::shared_ptr<bfn::flow::DefaultAssetProvider> DefaultAssetProvider =
        std::make_shared<bfn::flow::DefaultAssetProvider>();
    static inline const std::shared_ptr<bfn::flow::AddressableAssetProvider> AddressableAssetProvider =
        std::make_shared<bfn::flow::AddressableAssetProvider>();
    static inline const std::shared_ptr<bfn::flow::SceneObjectProvider> SceneObjectProvider =
        std::make_shared<bfn::flow::SceneObjectProvider>();

    static AssetType GetAssetType(const AssetHandle& assetHandle);
    // Throws std::invalid_argument for a handle that names nothing.
    static BaseAssetProvider& GetAssetProvider(const AssetHandle& assetHandle);

    template <typename T>
    static engine::Task<T*> GetInstanceAsync(AssetHandle assetHandle) {
        const engine::Ref<engine::Object> instance = co_await GetObjectAsync(std::move(assetHandle), InstanceType::Of<T>());
        co_return AsInstance<T>(instance.Get());
    }
    static engine::Task<engine::Ref<engine::Object>> GetObjectAsync(AssetHandle assetHandle, InstanceType type);
    static void DestroyInstance(const AssetHandle& assetHandle, engine::Object* instance);
};

}  // namespace bfn::flow
