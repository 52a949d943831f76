/*
 * Turns handles into live objects in three ways: by copying a template, by instantiating an
 * addressable key, or by passing on an object of the scene. The two that make instances look for
 * the requested component and, when it is missing, give the new instance back before they throw.
 * Destruction has to match creation, so addressable instances are released through Addressables
 * and the others are destroyed by the engine.
 */
#include "sdk/engagement/flow/assets/asset_providers.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/addressables.h"
#include "engine/scene/scene_object.h"

namespace bfn::flow {

namespace {

// The scene object behind an instance, or null when it is null or neither a scene object nor a
// component.
engine::SceneObject* ObjectOf(engine::Object* instance) {
    if (auto* object = dynamic_cast<engine::SceneObject*>(instance)) return object;
    if (auto* component = dynamic_cast<engine::Component*>(instance)) return component->sceneObject();
    return nullptr;
}

}  // namespace

// SceneObjectProvider inherits this, so there it destroys the scene's own object, not a copy.
void BaseAssetProvider::DestroyInstance(engine::Object* instance) {
    if (engine::SceneObject* object = ObjectOf(instance)) engine::Destroy(object);
}

engine::Task<engine::Ref<engine::Object>> DefaultAssetProvider::GetObjectAsync(AssetHandle assetHandle,
                                                                               InstanceType type) {
    engine::SceneObject* original = ObjectOf(assetHandle.Asset.Get());
    if (!original) co_return assetHandle.Asset;
    // Copied before the await, so the error texts do not need the original afterwards.
    const std::string assetName = original->name();
    const std::vector<engine::Ref<engine::SceneObject>> copies =
        co_await engine::InstantiateAsync(engine::Ref<engine::SceneObject>(original));
    engine::SceneObject* copy = copies.empty() ? nullptr : copies.front().Get();
    if (!copy) throw std::runtime_error("Failed to instantiate asset " + assetName + ".");
    // Has to come before the component lookup, because componentOf finds nothing when the type is
    // SceneObject itself.
    if (type.isSceneObject) co_return engine::Ref<engine::Object>(copy);
    if (engine::Component* component = type.componentOf(*copy)) co_return engine::Ref<engine::Object>(component);
    // Nobody could ever reach the copy to destroy it.
    engine::Destroy(copy);
    throw engine::MissingReferenceError("Missing component of type " + type.name + " on object " + assetName + ".");
}

engine::Task<engine::Ref<engine::Object>> AddressableAssetProvider::GetObjectAsync(AssetHandle assetHandle,
                                                                                   InstanceType type) {
    const engine::Ref<engine::SceneObject> made = co_await engine::Addressables::InstantiateAsync(assetHandle.Key);
    engine::SceneObject* instance = made.Get();
    if (!instance) throw std::runtime_error("Failed to instantiate asset " + assetHandle.Key + ".");
    if (type.isSceneObject) co_return engine::Ref<engine::Object>(instance);
    if (engine::Component* component = type.componentOf(*instance)) {
        Track(*instance);
        co_return engine::Ref<engine::Object>(component);
    }
    // Read while the instance is still held, because the message below needs it after the release.
    const std::string name = instance->name();
    // Nobody could ever reach the instance to release it.
    engine::Addressables::ReleaseInstance(instance);
    throw engine::MissingReferenceError("Missing Component of type " + type.name + " on object " + name + ".");
}

// Ties the release to the object's destruction, so destroying it directly still reaches
// Addressables.
void AddressableAssetProvider::Track(engine::SceneObject& instance) {
    auto* tracked = instance.AddComponent<TrackedInstance>();
    // The handler needs its own token, which Add returns only after the handler is built; the
    // shared token is captured first and filled in afterwards.
    auto token = std::make_shared<engine::EventToken>();
    *token = tracked->Destroyed.Add([token](TrackedInstance* destroyed) {
        destroyed->Destroyed.Remove(*token);
        engine::Addressables::ReleaseInstance(destroyed->sceneObject());
    });
}

void AddressableAssetProvider::DestroyInstance(engine::Object* instance) {
    if (engine::SceneObject* object = ObjectOf(instance)) engine::Addressables::ReleaseInstance(object);
}

// Completes at once and ignores the type: no component is looked up on the object.
// GetInstanceAsync casts the result later, so a mismatch gives null instead of an error.
engine::Task<engine::Ref<engine::Object>> SceneObjectProvider::GetObjectAsync(AssetHandle assetHandle,
                                                                              InstanceType /*type*/) {
    return engine::Task<engine::Ref<engine::Object>>::FromResult(assetHandle.Asset);
}

}  // namespace bfn::flow
