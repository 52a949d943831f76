/*
 * Maps scene names to builder functions and turns load requests into a new active scene. Both ways
 * of loading end in Activate: LoadScene calls it at once, while LoadSceneAsync queues an operation
 * that PollLoads advances by one step per call. Activate replaces the scene, runs the builder and
 * raises the events in a fixed order. Instantiate applies the same builder idea to single objects.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/reset_registry.h"

namespace engine {

Event<Scene&> SceneManager::sceneLoaded;
Event<const std::string&, Scene&> SceneManager::activeSceneChanged;
Event<const std::string&> SceneManager::sceneUnloaded;
std::vector<std::pair<std::string, SceneBuilder>> SceneManager::_builders;
std::vector<std::shared_ptr<AsyncOperation>> SceneManager::_loads;

// A named type, so that SceneManager can befriend it and let it reach the private lists.
struct SceneManagerReset {
    static void Run() {
        SceneManager::sceneLoaded.Clear();
        SceneManager::sceneUnloaded.Clear();
        SceneManager::activeSceneChanged.Clear();
        SceneManager::_loads.clear();
        SceneManager::_builders.clear();
    }
};

namespace {
const bool kReset = ResetRegistry::Register([] { SceneManagerReset::Run(); });
}

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    (void)kReset;
    auto it = std::find_if(_builders.begin(), _builders.end(), [&](const auto& b) { return b.first == name; });
    if (it != _builders.end()) {
        // Registering a known name again replaces its builder and keeps its place.
        it->second = std::move(builder);
    } else {
        _builders.emplace_back(name, std::move(builder));
    }
}

bool SceneManager::IsRegistered(const std::string& name) {
    return std::any_of(_builders.begin(), _builders.end(), [&](const auto& b) { return b.first == name; });
}

void SceneManager::Activate(const std::string& name) {
    auto it = std::find_if(_builders.begin(), _builders.end(), [&](const auto& b) { return b.first == name; });
    if (it == _builders.end()) throw std::invalid_argument("Scene \"" + name + "\" is not registered");
    const SceneBuilder builder = it->second;  // a builder may register scenes itself
    // A copy, because the scene that holds this name is replaced on the next line.
    const std::string previous = World::ActiveScene().name();
    Scene& scene = World::ReplaceActiveScene(name);
    if (!previous.empty()) sceneUnloaded.Raise(previous);
    try {
        if (builder) builder(scene);
    } catch (...) {
        // A builder that throws leaves what it had built in place; the scene stays active and both
        // events below are still raised.
        Log::Exception(std::current_exception(), "Building scene \"" + name + "\"");
    }
    activeSceneChanged.Raise(previous, scene);
    sceneLoaded.Raise(scene);
}

void SceneManager::LoadScene(const std::string& name) { Activate(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!IsRegistered(name)) throw std::invalid_argument("Scene \"" + name + "\" is not registered");
    auto op = std::make_shared<AsyncOperation>();
    op->_sceneName = name;
    _loads.push_back(op);
    return op;
}

void SceneManager::PollLoads() {
    // One load at a time, in request order, as a real loader would stream them.
    while (!_loads.empty()) {
        auto op = _loads.front();
        if (op->_framesLoading < kLoadFrames) {
            op->_framesLoading += 1;
            // With kLoadFrames at 2, the first poll gives 0.45 and the second 0.9; the third poll
            // is the earliest that can activate.
            op->_progress = 0.9f * static_cast<float>(op->_framesLoading) / static_cast<float>(kLoadFrames);
            return;
        }
        // A load held back here also holds back those queued behind it.
        if (!op->allowSceneActivation) return;
        // Removed before activation, so loads requested by the builder or an event handler join a
        // queue without this one; op keeps the operation alive.
        _loads.erase(_loads.begin());
        Activate(op->_sceneName);
        op->_progress = 1.0f;
        op->_done = true;
        op->completed.Raise();
        return;
    }
}

void SceneManager::DontDestroyOnLoad(SceneObject* object) {
    if (object && object->IsAlive()) World::MoveToPersistent(*object);
}

SceneObject* Instantiate(const Prefab& prefab, SceneObject* parent) {
    SceneObject* object = SceneObject::Create(prefab.name, parent);
    object->SetActive(false);
    if (prefab.build) prefab.build(*object);
    // If activeSelf is false and build left the flag alone, this changes nothing and the object
    // stays inactive.
    object->SetActive(prefab.activeSelf);
    return object;
}

}  // namespace engine
