/*
 * Creates objects from templates through one replaceable loader shared by the whole program. With
 * the default loader, a path is resolved to its registered template and then takes the same route
 * as a template given directly: instantiate under the parent, then run the callback. The typed
 * loads wrap the caller's callback in one that looks for the component and calls Refuse when there
 * is none.
 */
#include "sdk/engagement/pavilion/ui/loader.h"

#include "engine/core/reset_registry.h"
#include "engine/scene/prefab_registry.h"

namespace bfn::pavilion {

void DefaultLoader::Load(const engine::Prefab& prefab, engine::SceneObject* container,
                         const std::function<void(engine::SceneObject&)>& onCreated) {
    engine::SceneObject* created = engine::Instantiate(prefab, container);
    if (created && onCreated) onCreated(*created);
}

void DefaultLoader::Load(const std::string& path, engine::SceneObject* container,
                         const std::function<void(engine::SceneObject&)>& onCreated) {
    const std::optional<engine::Prefab> prefab = engine::PrefabRegistry::Find(path);
    if (!prefab) throw std::invalid_argument("No template is registered at \"" + path + "\"");
    Load(*prefab, container, onCreated);
}

void AddressableLoader::Load(const engine::Prefab&, engine::SceneObject*,
                             const std::function<void(engine::SceneObject&)>&) {
    throw std::logic_error("AddressableLoader is not implemented");
}

void AddressableLoader::Load(const std::string&, engine::SceneObject*,
                             const std::function<void(engine::SceneObject&)>&) {
    throw std::logic_error("AddressableLoader is not implemented");
}

std::shared_ptr<ILoader> Loader::_loader = std::make_shared<DefaultLoader>();

// Puts a default loader back when the registry runs its resets, dropping whichever one was set
// before.
const bool Loader::kRegistered =
    engine::ResetRegistry::Register([] { Loader::_loader = std::make_shared<DefaultLoader>(); });

void Loader::SetLoader(std::shared_ptr<ILoader> loader) {
    (void)kRegistered;
    // Null brings the default back, so Current has an object to dereference.
    _loader = loader ? std::move(loader) : std::make_shared<DefaultLoader>();
}

ILoader& Loader::Current() {
    (void)kRegistered;
    return *_loader;
}

void Loader::Refuse(engine::SceneObject& created) {
    // Copied first, because the message is built after the object is destroyed.
    const std::string name = created.name();
    engine::Destroy(&created);
    throw std::invalid_argument("Template \"" + name + "\" has no component of the type asked for");
}

}  // namespace bfn::pavilion
