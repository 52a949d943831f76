#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "sdk/engagement/flow/assets/asset_handle.h"

namespace bfn::flow {

// Makes instances of what a handle names and destroys them again. Failures
// fault the task with the error's message.
class BaseAssetProvider {
public:
    virtual ~BaseAssetProvider() = default;

    template <typename T>
    engine::Task<T*> GetInstanceAsync(AssetHandle assetHandle) {
        const engine::Ref<engine::Object> instance = co_await GetObjectAsync(std::move(assetHandle), InstanceType::Of<T>());
        co_return AsInstance<T>(instance.Get());
    }
    // The instance as an engine object (for a component type, the component).
    virtual engine::Task<engine::Ref<engine::Object>> GetObjectAsync(AssetHandle assetHandle, InstanceType type) = 0;
    // Nothing for none; a component destroys its object; a scene object is
    // destroyed; any other object is left alone.
    virtual void DestroyInstance(engine::Object* instance);
};

// For handles that hold the asset itself: a copy of a template, made on the
// next frame; anything else (a data asset) is handed out as it is.
class DefaultAssetProvider final : public BaseAssetProvider {
public:
    engine::Task<engine::Ref<engine::Object>> GetObjectAsync(AssetHandle assetHandle, InstanceType type) override;
};

// For handles that hold an addressable key. Instances given out as a
// component carry a TrackedInstance, so that however they are destroyed
// the platform lets go of them.
class AddressableAssetProvider final : public BaseAssetProvider {
public:
    class TrackedInstance : public engine::Behaviour {
    public:
        engine::Event<TrackedInstance*> Destroyed;
        void OnDestroy() override { Destroyed.Raise(this); }
    };

    engine::Task<engine::Ref<engine::Object>> GetObjectAsync(AssetHandle assetHandle, InstanceType type) override;
    // Nothing for none; a scene object, or a component's object, is
    // released through the platform; any other object is left alone.
    void DestroyInstance(engine::Object* instance) override;

private:
    static void Track(engine::SceneObject& instance);
};

// For handles that name an object already in the scene: that very object.
class SceneObjectProvider final : public BaseAssetProvider {
public:
    engine::Task<engine::Ref<engine::Object>> GetObjectAsync(AssetHandle assetHandle, InstanceType type) override;
};

}  // namespace bfn::flow
