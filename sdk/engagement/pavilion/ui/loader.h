#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "sdk/engagement/pavilion/ui/interfaces.h"

namespace bfn::pavilion {

// Creates objects from templates under a parent. The component-typed forms
// are in Loader; a loader only creates the object and hands it on.
class ILoader {
public:
    virtual ~ILoader() = default;
    virtual void Load(const engine::Prefab& prefab, engine::SceneObject* container,
                      const std::function<void(engine::SceneObject&)>& onCreated) = 0;
    virtual void Load(const std::string& path, engine::SceneObject* container,
                      const std::function<void(engine::SceneObject&)>& onCreated) = 0;
};

// Creates the object at once. A path names a template registered with
// engine::PrefabRegistry; a path with none throws std::invalid_argument.
class DefaultLoader : public ILoader {
public:
    void Load(const engine::Prefab& prefab, engine::SceneObject* container,
              const std::function<void(engine::SceneObject&)>& onCreated) override;
    void Load(const std::string& path, engine::SceneObject* container,
              const std::function<void(engine::SceneObject&)>& onCreated) override;
};

// Loading from addressable assets is not available: every load throws
// std::logic_error.
class AddressableLoader : public ILoader {
public:
    void Load(const engine::Prefab& prefab, engine::SceneObject* container,
              const std::function<void(engine::SceneObject&)>& onCreated) override;
    void Load(const std::string& path, engine::SceneObject* container,
              const std::function<void(engine::SceneObject&)>& onCreated) override;
};

// Loads through the current loader (a DefaultLoader at first) and hands on
// the new object's T component, initialised when asked. An object without a
// T component is destroyed again and the load throws std::invalid_argument,
// so no caller is handed nothing.
struct Loader {
    static void SetLoader(std::shared_ptr<ILoader> loader);
    static ILoader& Current();

    template <typename T>
    static void Load(const engine::Prefab& prefab, engine::SceneObject* parent, std::function<void(T*)> onLoaded,
                     bool initialize = true) {
        Current().Load(prefab, parent, Deliver<T>(std::move(onLoaded), initialize));
    }
    template <typename T>
    static void Load(const std::string& path, engine::SceneObject* parent, std::function<void(T*)> onLoaded,
                     bool initialize = true) {
        Current().Load(path, parent, Deliver<T>(std::move(onLoaded), initialize));
    }

private:
    [[noreturn]] static void Refuse(engine::SceneObject& created);

    template <typename T>
    static std::function<void(engine::SceneObject&)> Deliver(std::function<void(T*)> onLoaded, bool initialize) {
        return [onLoaded = std::move(onLoaded), initialize](engine::SceneObject& created) {
            T* component = created.GetComponent<T>();
            if (!component) Refuse(created);
            if constexpr (std::is_base_of_v<IInitialisable, T>) {
                if (initialize) component->Initialize();
            }
            if (onLoaded) onLoaded(component);
        };
    }

    static std::shared_ptr<ILoader> _loader;
    static const bool kRegistered;
};

}  // namespace bfn::pavilion
