/*
 * Makes scene objects from keys and remembers each one by handle until it is released. A key
 * passes through the locators in order to a template path, which is looked up in the prefab
 * registry after a yield, and the copy's handle joins the instance list. ReleaseInstance works
 * from that list, so objects made by the free InstantiateAsync at the end, which does not record
 * them, are refused there.
 */
#include "engine/resources/addressables.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/reset_registry.h"
#include "engine/core/type_name.h"
#include "engine/scene/object_copy.h"
#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/task_scheduler.h"

namespace engine {

namespace {

struct AddressablesState {
    std::vector<std::shared_ptr<IResourceLocator>> locators{std::make_shared<PrefabRegistryLocator>()};
    std::vector<ObjectHandle> instances;
};

AddressablesState& State() {
    static AddressablesState state;
    return state;
}

// A reset replaces the whole state, which brings back the single prefab locator and forgets all
// tracked instances without destroying them.
const bool kReset = ResetRegistry::Register([] { State() = AddressablesState{}; });

// Both parts must match: slot 5, generation 1 and slot 5, generation 2 are different objects.
bool SameObject(ObjectHandle a, ObjectHandle b) { return a.slot == b.slot && a.generation == b.generation; }

}  // namespace

std::string PrefabRegistryLocator::LocatorId() const { return TypeName(typeid(PrefabRegistryLocator)); }

std::vector<std::any> PrefabRegistryLocator::Keys() const {
    std::vector<std::any> keys;
    for (std::string& path : PrefabRegistry::Paths()) keys.emplace_back(std::move(path));
    return keys;
}

std::vector<ResourceLocation> PrefabRegistryLocator::AllLocations() const {
    std::vector<ResourceLocation> locations;
    for (const std::string& path : PrefabRegistry::Paths()) locations.push_back({path, path});
    return locations;
}

bool PrefabRegistryLocator::Locate(const std::any& key, std::type_index type,
                                   std::vector<ResourceLocation>& locations) const {
    locations.clear();
    // The pointer form of any_cast yields null for another type instead of throwing. The match is
    // exact, so a key stored as a const char* is not found; it has to be a std::string.
    const auto* path = std::any_cast<std::string>(&key);
    if (!path || type != std::type_index(typeid(SceneObject)) || !PrefabRegistry::IsRegistered(*path)) return false;
    locations.push_back({*path, *path});
    return true;
}

void Addressables::AddResourceLocator(std::shared_ptr<IResourceLocator> locator) {
    (void)kReset;
    if (!locator) throw std::invalid_argument("Cannot add no resource locator.");
    State().locators.push_back(std::move(locator));
}

std::vector<std::shared_ptr<IResourceLocator>> Addressables::ResourceLocators() { return State().locators; }

bool Addressables::Locate(const std::any& key, std::type_index type, std::vector<ResourceLocation>& locations) {
    // The loop runs over a copy, so a locator that adds another during its call does not
    // invalidate the iteration; the newcomer is asked from the next lookup on.
    for (const auto& locator : ResourceLocators())
        if (locator->Locate(key, type, locations)) return true;
    // Removes whatever a locator that answered no may have left behind.
    locations.clear();
    return false;
}

Task<Ref<SceneObject>> Addressables::InstantiateAsync(std::string key) {
    std::vector<ResourceLocation> locations;
    // A locator may answer yes with an empty list, so that is tested too before front() is read.
    if (!Locate(std::any(key), std::type_index(typeid(SceneObject)), locations) || locations.empty())
        throw std::invalid_argument("No addressable asset under the key \"" + key + "\".");
    const std::string path = locations.front().internalId;
    co_await Yield();
    // The path is resolved only after the yield, because the template may have been unregistered
    // in between.
    const std::optional<Prefab> prefab = PrefabRegistry::Find(path);
    if (!prefab) throw std::invalid_argument("No addressable asset under the key \"" + key + "\".");
    SceneObject* instance = Instantiate(*prefab);
    auto& instances = State().instances;
    // Instances destroyed without a release are forgotten here, so the list
    // stays as small as what is alive.
    std::erase_if(instances, [](ObjectHandle handle) { return !ObjectTable::IsCurrent(handle); });
    instances.push_back(instance->Handle());
    co_return Ref<SceneObject>(instance);
}

bool Addressables::ReleaseInstance(SceneObject* instance) {
    if (!instance) return false;
    auto& instances = State().instances;
    const ObjectHandle handle = instance->Handle();
    const auto found = std::find_if(instances.begin(), instances.end(),
                                    [&](ObjectHandle tracked) { return SameObject(tracked, handle); });
    if (found == instances.end()) return false;
    // Forgotten before it is destroyed, so a second release of the same object finds nothing and
    // returns false.
    instances.erase(found);
    if (instance->IsAlive()) Destroy(instance);
    return true;
}

std::size_t Addressables::TrackedInstanceCount() { return State().instances.size(); }

Task<std::vector<Ref<SceneObject>>> InstantiateAsync(Ref<SceneObject> original) {
    co_await Yield();
    std::vector<Ref<SceneObject>> copies;
    // The reference is resolved after the yield, so an original destroyed meanwhile gives an empty
    // result, not an error.
    if (const SceneObject* live = original.Get())
        if (SceneObject* copy = Instantiate(*live)) copies.emplace_back(copy);
    co_return copies;
}

}  // namespace engine
