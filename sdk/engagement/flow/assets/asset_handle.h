#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn::flow {

// How a handle names its asset.
enum class AssetType : std::int32_t { None = 0, Addressable = 1, Asset = 2, SceneObject = 3 };

enum class AssetScope : std::int32_t {
    Singleton = 0,  // one shared instance per source, kept on the handle
    Transient = 1,  // a new instance per request, the caller's to destroy
};

// Names an asset in one of three ways, of which exactly one is meant to be
// filled in where the asset is authored: an addressable key, the asset
// itself (a template or a data asset, with its identifier), or an object
// already in the scene.
struct AssetHandle {
    engine::Ref<engine::Object> Asset;
    std::string Key;
    std::string Guid;
    // The shared instance, set at run time; a liveness check tells whether
    // it is still there.
    engine::Ref<engine::Object> Instance;
};

// The object a request wants back, as the providers test for it: T itself,
// or the component of T on an object.
struct InstanceType {
    std::string name;
    bool isSceneObject = false;
    engine::Component* (*componentOf)(const engine::SceneObject& object) = nullptr;

    template <typename T>
    static InstanceType Of() {
        InstanceType type;
        type.name = SimpleTypeName(typeid(T));
        type.isSceneObject = std::is_same_v<T, engine::SceneObject>;
        type.componentOf = [](const engine::SceneObject& object) -> engine::Component* {
            if constexpr (!std::is_same_v<T, engine::SceneObject>) {
                for (engine::Component* component : object.GetComponents<engine::Component>())
                    if (dynamic_cast<T*>(component)) return component;
            }
            return nullptr;
        };
        return type;
    }
};

// An engine object as T; none when it is not one.
template <typename T>
T* AsInstance(engine::Object* object) {
    if constexpr (std::is_same_v<T, engine::Object>) return object;
    else return dynamic_cast<T*>(object);
}

}  // namespace bfn::flow
