#pragma once

#include <stdexcept>
#include <type_traits>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "sdk/engagement/flow/assets/asset_handle.h"
#include "sdk/engagement/flow/assets/asset_manager.h"
#include "sdk/engagement/flow/state_machine/app_state.h"

namespace bfn::flow {

// A handle that hands out T: a view interface, a component type or
// engine::SceneObject. In singleton scope it keeps one shared instance on
// the handle until DestroyInstance() or until the instance dies; in
// transient scope each request makes an instance the caller destroys with
// DestroyInstance(instance).
//
// GetInstanceAsync(scope) gives T; the argument-less form is the state's
// (IAssetSource) and gives the shared instance as an engine object, its
// scene object when it is a component.
template <typename T>
class AssetSource : public AssetHandle, public IAssetSource {
public:
    engine::Task<T*> GetInstanceAsync(AssetScope scope) {
        switch (scope) {
            case AssetScope::Transient: {
                const engine::Ref<engine::Object> made = co_await AssetManager::GetObjectAsync(*this, InstanceType::Of<T>());
                co_return AsInstance<T>(made.Get());
            }
            case AssetScope::Singleton: {
                if (T* shared = AsInstance<T>(Instance.Get())) co_return shared;
                // Requests made while one is on its way share it, so only
                // one instance is ever made.
                if (!_sharedRequest.IsValid() || _sharedRequest.IsCompleted()) _sharedRequest = RequestShared();
                const engine::Ref<engine::Object> made = co_await _sharedRequest;
                co_return AsInstance<T>(made.Get());
            }
        }
        throw std::invalid_argument("GetInstanceAsync failed. Asset scope scope is not supported.");
    }

    engine::Task<engine::Ref<engine::Object>> GetInstanceAsync() override {
        co_await GetInstanceAsync(AssetScope::Singleton);
        engine::Object* shared = Instance.Get();
        if (auto* component = dynamic_cast<engine::Component*>(shared))
            co_return engine::Ref<engine::Object>(component->sceneObject());
        co_return engine::Ref<engine::Object>(shared);
    }

    // The instance is taken as T, and one that is not a T counts as none;
    // none means the shared instance, which the handle then forgets.
    void DestroyInstance(engine::Object* instance = nullptr) override {
        engine::Object* target = AsInstance<T>(instance) ? instance : nullptr;
        const bool shared = !target && Instance;
        if (shared) target = Instance.Get();
        AssetManager::DestroyInstance(*this, target);
        if (shared) Instance = nullptr;
    }

    // For a T that is an interface of components rather than an engine object.
    void DestroyInstance(T* instance)
        requires(!std::is_base_of_v<engine::Object, T>)
    {
        DestroyInstance(dynamic_cast<engine::Object*>(instance));
    }

private:
    engine::Task<engine::Ref<engine::Object>> RequestShared() {
        const engine::Ref<engine::Object> made = co_await AssetManager::GetObjectAsync(*this, InstanceType::Of<T>());
        // A result that is no T is not kept: the next request tries again.
        Instance = AsInstance<T>(made.Get()) ? made : engine::Ref<engine::Object>();
        co_return made;
    }

    engine::Task<engine::Ref<engine::Object>> _sharedRequest;
};

}  // namespace bfn::flow
