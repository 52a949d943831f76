#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

// A load that completes over frames. Progress climbs to 0.9 while loading and
// waits there until scene activation is allowed; activation brings it to 1.
class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    bool allowSceneActivation = true;
    Event<> completed;

private:
    friend class SceneManager;
    std::string _sceneName;
    float _progress = 0.0f;
    int _framesLoading = 0;
    bool _done = false;
};

using SceneBuilder = std::function<void(Scene&)>;

// Scenes are C++ builder functions registered by name. Loading one replaces
// the active scene's objects; objects marked to survive scene loads stay.
class SceneManager {
public:
    static void Register(const std::string& name, SceneBuilder builder);
    static bool IsRegistered(const std::string& name);

    // Loads at once. Throws std::invalid_argument for an unknown scene.
    static void LoadScene(const std::string& name);
    // Starts a load that completes over the next frames; an unknown scene
    // throws at once.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static Scene& GetActiveScene() { return World::ActiveScene(); }

    static void DontDestroyOnLoad(SceneObject* object);

    // Advances asynchronous loads: called once per frame by the frame loop.
    static void PollLoads();

    // The events and lists are defined in scene_manager.cpp, so that their
    // destructors are not compiled again in every file that includes this.
    static Event<Scene&> sceneLoaded;
    // The name of the scene that was active (empty at the first load), then
    // the scene that now is, once it is built and before sceneLoaded.
    static Event<const std::string&, Scene&> activeSceneChanged;
    static Event<const std::string&> sceneUnloaded;

    // Frames an asynchronous load spends before it can activate.
    static constexpr int kLoadFrames = 2;

private:
    static void Activate(const std::string& name);
    static std::vector<std::pair<std::string, SceneBuilder>> _builders;
    static std::vector<std::shared_ptr<AsyncOperation>> _loads;
    friend struct SceneManagerReset;
};

// Every live, active component of type T in the loaded scenes, depth first,
// active scene first.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (Scene* scene : World::LoadedScenes())
        for (SceneObject* root : scene->GetRootObjects())
            for (T* c : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(c);
    return found;
}

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : World::LoadedScenes())
        for (SceneObject* root : scene->GetRootObjects())
            if (T* c = root->GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
}

// A template for objects: a name and what to build on the new object. The
// object is built inactive and activated once complete, so its behaviours
// wake with every component and child in place.
struct Prefab {
    std::string name;
    std::function<void(SceneObject&)> build;
    bool activeSelf = true;
};

SceneObject* Instantiate(const Prefab& prefab, SceneObject* parent = nullptr);

}  // namespace engine
