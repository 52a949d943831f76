#include "engine/scene/world.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// A behaviour in the frame loop's list, with whether it is active and
// enabled: kept current by every change that can alter it (World::Refresh,
// destroys), so the loops skip the inactive ones without touching them.
struct BehaviourEntry {
    Behaviour* behaviour;
    bool active;
};

struct WorldState {
    std::vector<BehaviourEntry> behaviours;  // creation order; null once freed
    std::vector<SceneObject*> destroyedObjects;
    std::vector<Component*> destroyedComponents;
    std::unique_ptr<Scene> active = std::make_unique<Scene>("");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    std::vector<std::unique_ptr<Scene>> retired;  // unloaded, freed at the end of the frame
    bool behavioursFreedNow = false;  // FreeNow left holes in the behaviour list
};

WorldState& State() {
    static WorldState state;
    return state;
}

const bool kReset = ResetRegistry::Register([] { World::DestroyEverything(); });

template <typename Fn>
void ForEachInSubtree(SceneObject& root, const Fn& fn) {
    fn(root);
    for (auto* child : root.children()) ForEachInSubtree(*child, fn);
}

std::string Describe(const Behaviour& b, std::string_view hook) {
    const SceneObject* o = b.sceneObject();
    return std::string(hook) + " of \"" + (o ? o->name() : std::string("?")) + "\"";
}

}  // namespace

Scene& World::ActiveScene() {
    (void)kReset;
    return *State().active;
}

Scene& World::PersistentScene() { return *State().persistent; }

std::vector<Scene*> World::LoadedScenes() { return {State().active.get(), State().persistent.get()}; }

Scene& World::ReplaceActiveScene(std::string name) {
    auto& state = State();
    for (auto* root : state.active->GetRootObjects()) MarkDestroyed(*root);
    state.retired.push_back(std::move(state.active));
    state.active = std::make_unique<Scene>(std::move(name));
    return *state.active;
}

void World::RunHook(Behaviour& behaviour, std::string_view hook, const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        Log::Exception(std::current_exception(), Describe(behaviour, hook));
    }
}

void World::RunOnDisable(Behaviour& b) {
    RunHook(b, "OnDisable", [&] { b.OnDisable(); });
    b._subscriptions.Clear();
}

void World::UpdateActiveFlag(Behaviour& b) {
    auto& list = State().behaviours;
    if (b._worldIndex < list.size() && list[b._worldIndex].behaviour == &b) {
        list[b._worldIndex].active = b.isActiveAndEnabled();
    }
}

void World::Refresh(Behaviour& b) {
    UpdateActiveFlag(b);
    if (!b.IsAlive() || b._destroyRequested || !b.sceneObject()) return;
    const bool objectActive = b.sceneObject()->activeInHierarchy();
    if (objectActive && !b._awoken) {
        b._awoken = true;
        RunHook(b, "Awake", [&] { b.Awake(); });
    }
    const bool wantEnabled = objectActive && b._enabled && b.IsAlive() && !b._destroyRequested;
    if (wantEnabled && !b._enableCalled) {
        b._enableCalled = true;
        RunHook(b, "OnEnable", [&] { b.OnEnable(); });
    } else if (!wantEnabled && b._enableCalled) {
        b._enableCalled = false;
        RunOnDisable(b);
    }
    if (!b.sceneObject()->activeInHierarchy()) RoutineScheduler::StopAll(b);
    // A hook may have changed it again.
    UpdateActiveFlag(b);
}

void World::OnComponentAdded(SceneObject&, Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        auto& list = State().behaviours;
        b->_worldIndex = list.size();
        list.push_back({b, false});
        Refresh(*b);
    }
}

void World::OnActivationChanged(SceneObject& root) {
    ForEachInSubtree(root, [](SceneObject& o) {
        for (auto* b : o.GetComponents<Behaviour>()) Refresh(*b);
    });
}

void World::OnBehaviourEnabledChanged(Behaviour& behaviour) { Refresh(behaviour); }

void World::RunDestroyHooks(SceneObject& object) {
    std::vector<Behaviour*> behaviours;
    ForEachInSubtree(object, [&](SceneObject& o) {
        o._destroyRequested = true;
        for (auto* b : o.GetComponents<Behaviour>()) behaviours.push_back(b);
    });
    for (auto* b : behaviours) {
        b->_destroyRequested = true;
        RoutineScheduler::StopAll(*b);
        if (b->_enableCalled) {
            b->_enableCalled = false;
            RunOnDisable(*b);
        }
    }
    for (auto* b : behaviours) {
        if (b->_awoken) RunHook(*b, "OnDestroy", [&] { b->OnDestroy(); });
    }
}

void World::MarkDestroyed(SceneObject& object) {
    if (!object.IsAlive() || object._destroyRequested) return;
    RunDestroyHooks(object);
    ForEachInSubtree(object, [](SceneObject& o) {
        for (auto& c : o._components) c->MarkGone();
    });
    // Mark the subtree gone only after every hook ran, so hooks still see their objects.
    std::vector<SceneObject*> subtree;
    ForEachInSubtree(object, [&](SceneObject& o) { subtree.push_back(&o); });
    for (auto* o : subtree) {
        o->MarkGone();
        o->_activeInHierarchy = false;
        for (auto& c : o->_components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) UpdateActiveFlag(*b);
    }
    State().destroyedObjects.push_back(&object);
}

void World::MarkDestroyed(Component& component) {
    if (!component.IsAlive() || component._destroyRequested) return;
    component._destroyRequested = true;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        RoutineScheduler::StopAll(*b);
        if (b->_enableCalled) {
            b->_enableCalled = false;
            RunOnDisable(*b);
        }
        if (b->_awoken) RunHook(*b, "OnDestroy", [&] { b->OnDestroy(); });
    }
    component.MarkGone();
    if (auto* b = dynamic_cast<Behaviour*>(&component)) UpdateActiveFlag(*b);
    State().destroyedComponents.push_back(&component);
}

void World::MoveToPersistent(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    auto& state = State();
    if (root->_scene == state.persistent.get()) return;
    auto& from = root->_scene->_roots;
    auto it = std::find_if(from.begin(), from.end(), [root](const auto& p) { return p.get() == root; });
    if (it == from.end()) return;
    state.persistent->_roots.push_back(std::move(*it));
    from.erase(it);
    root->_scene = state.persistent.get();
}

bool World::HasStarted(const Behaviour& b) { return b._started; }

void World::EnsureStarted(Behaviour& b) {
    if (b._started) return;
    b._started = true;
    RunHook(b, "Start", [&] { b.Start(); });
}

namespace {

// Runs one hook of the frame loop, logging what it throws so the frame goes
// on; as World::RunHook, without the std::function a call.
template <typename Call>
void RunLoopHook(Behaviour& b, std::string_view hook, const Call& call) {
    try {
        call(b);
    } catch (...) {
        Log::Exception(std::current_exception(), Describe(b, hook));
    }
}

// One pass over the behaviours that exist at its start, in creation order;
// behaviours added during the pass wait for the next one. Their active
// flags are current, so an inactive one is skipped without a look at it.
template <typename Call>
void ForEachUpdatable(std::string_view hook, bool startFirst, const Call& call) {
    auto& list = State().behaviours;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!list[i].active) continue;
        Behaviour* b = list[i].behaviour;
        if (startFirst) {
            World::EnsureStarted(*b);
            if (!list[i].active) continue;  // Start may have turned it off
        } else if (!World::HasStarted(*b)) {
            continue;
        }
        RunLoopHook(*b, hook, call);
    }
}

}  // namespace

void World::RunFixedUpdate() {
    ForEachUpdatable("FixedUpdate", true, [](Behaviour& b) { b.FixedUpdate(); });
}

void World::RunUpdate() {
    ForEachUpdatable("Update", true, [](Behaviour& b) { b.Update(); });
}

void World::RunLateUpdate() {
    ForEachUpdatable("LateUpdate", false, [](Behaviour& b) { b.LateUpdate(); });
}

namespace {

template <typename Call>
void Broadcast(std::string_view hook, const Call& call) {
    auto& list = State().behaviours;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!list[i].active) continue;
        Behaviour* b = list[i].behaviour;
        if (!b || !b->isActiveAndEnabled()) continue;
        World::RunHook(*b, hook, [&] { call(*b); });
    }
}

bool AncestorDestroyed(const SceneObject& o) {
    for (const SceneObject* p = o.parent(); p; p = p->parent())
        if (!p->IsAlive()) return true;
    return false;
}

}  // namespace

void World::BroadcastPause(bool paused) {
    Broadcast("OnApplicationPause", [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void World::BroadcastFocus(bool focused) {
    Broadcast("OnApplicationFocus", [focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void World::BroadcastQuit() {
    Broadcast("OnApplicationQuit", [](Behaviour& b) { b.OnApplicationQuit(); });
}

void World::FreeDestroyed() {
    auto& state = State();
    // Forget every dead behaviour first: nothing may reach them once freed.
    if (state.destroyedObjects.empty() && state.destroyedComponents.empty() && state.retired.empty() &&
        !state.behavioursFreedNow) {
        return;  // nothing went this frame
    }
    state.behavioursFreedNow = false;
    for (auto& entry : state.behaviours)
        if (entry.behaviour && !entry.behaviour->IsAlive()) entry.behaviour = nullptr;
    std::erase_if(state.behaviours, [](const BehaviourEntry& entry) { return entry.behaviour == nullptr; });
    for (std::size_t i = 0; i < state.behaviours.size(); ++i) state.behaviours[i].behaviour->_worldIndex = i;

    auto components = std::move(state.destroyedComponents);
    state.destroyedComponents.clear();
    for (Component* c : components) {
        SceneObject* owner = c->_owner;
        if (!owner || !owner->IsAlive()) continue;  // freed with its object
        std::erase_if(owner->_components, [c](const auto& p) { return p.get() == c; });
    }

    auto objects = std::move(state.destroyedObjects);
    state.destroyedObjects.clear();
    for (SceneObject* o : objects) {
        if (AncestorDestroyed(*o)) continue;  // freed with its ancestor
        if (SceneObject* parent = o->parent()) {
            std::erase_if(parent->_children, [o](const auto& p) { return p.get() == o; });
            continue;
        }
        Scene* scene = o->_scene;
        const bool loaded = scene == state.active.get() || scene == state.persistent.get();
        if (loaded) std::erase_if(scene->_roots, [o](const auto& p) { return p.get() == o; });
    }
    state.retired.clear();
}

void World::FreeNow(SceneObject& object) {
    MarkDestroyed(object);
    auto& state = State();
    for (auto& entry : state.behaviours) {
        Behaviour* b = entry.behaviour;
        if (b && !b->IsAlive() && b->sceneObject() && (b->sceneObject() == &object || b->sceneObject()->IsChildOf(&object))) {
            entry = {nullptr, false};
            state.behavioursFreedNow = true;
        }
    }
    std::erase(state.destroyedObjects, &object);
    std::erase_if(state.destroyedObjects, [&](SceneObject* o) { return o->IsChildOf(&object); });
    std::erase_if(state.destroyedComponents, [&](Component* c) {
        return c->_owner == &object || (c->_owner && c->_owner->IsChildOf(&object));
    });
    if (SceneObject* parent = object.parent()) {
        std::erase_if(parent->_children, [&](const auto& p) { return p.get() == &object; });
    } else if (Scene* scene = object._scene) {
        std::erase_if(scene->_roots, [&](const auto& p) { return p.get() == &object; });
    }
}

void World::DestroyEverything() {
    auto& state = State();
    for (auto* root : state.active->GetRootObjects()) MarkDestroyed(*root);
    for (auto* root : state.persistent->GetRootObjects()) MarkDestroyed(*root);
    FreeDestroyed();
    state.behaviours.clear();
    state.active = std::make_unique<Scene>("");
    state.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    RoutineScheduler::Clear();
}

}  // namespace engine
