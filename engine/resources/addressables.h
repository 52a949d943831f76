#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task.h"

namespace engine {

// Where a locator found an asset: the key as it was asked for and the path
// of the template that answers it.
struct ResourceLocation {
    std::string primaryKey;
    std::string internalId;
    std::type_index resourceType = std::type_index(typeid(SceneObject));
};

// Turns a key (an address, or any other value a locator knows) and the type
// wanted into locations.
class IResourceLocator {
public:
    virtual ~IResourceLocator() = default;
    virtual std::string LocatorId() const = 0;
    virtual std::vector<std::any> Keys() const = 0;
    virtual std::vector<ResourceLocation> AllLocations() const = 0;
    virtual bool Locate(const std::any& key, std::type_index type, std::vector<ResourceLocation>& locations) const = 0;
};

// The templates of PrefabRegistry, each under its registered path: the
// locator every list of locators starts with.
class PrefabRegistryLocator final : public IResourceLocator {
public:
    std::string LocatorId() const override;
    std::vector<std::any> Keys() const override;
    std::vector<ResourceLocation> AllLocations() const override;
    // A string key that is a registered path, asked for as a scene object.
    bool Locate(const std::any& key, std::type_index type, std::vector<ResourceLocation>& locations) const override;
};

// Objects made from addresses. An address is located through the locators
// in the order they were added; the first that answers names the template.
// Instances are made on the next frame, in step 5, where their awaiters
// resume, and the platform keeps track of each until it is released.
struct Addressables {
    static void AddResourceLocator(std::shared_ptr<IResourceLocator> locator);
    // A copy of the list, so that a locator may ask the others while it is
    // being asked.
    static std::vector<std::shared_ptr<IResourceLocator>> ResourceLocators();
    static bool Locate(const std::any& key, std::type_index type, std::vector<ResourceLocation>& locations);

    // A new root object of the active scene from the template the key
    // locates. A key nothing locates, or a template unregistered before the
    // copy is made, faults the task with std::invalid_argument.
    static Task<Ref<SceneObject>> InstantiateAsync(std::string key);
    // Destroys an instance this platform made and forgets it; an instance
    // already destroyed by other means is only forgotten. False, and nothing
    // done, for any other object.
    static bool ReleaseInstance(SceneObject* instance);
    // Instances made and not yet released, live or not.
    static std::size_t TrackedInstanceCount();
};

// Copies a live object on the next frame, in step 5, where the awaiter
// resumes (see Instantiate in engine/scene/object_copy.h). The copies are
// empty when the original is gone by then.
Task<std::vector<Ref<SceneObject>>> InstantiateAsync(Ref<SceneObject> original);

}  // namespace engine
