#include "engine/scene/world.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/frame_hooks.h"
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

// The behaviours one per-frame hook runs on: those that override it and are
// active and enabled (for the update hooks also those yet to start, since
// Start runs first), in creation order. Kept current by World::Sync, so a
// frame walks only the behaviours that have something to do in it.
//
// A pass runs on the behaviours that exist at its start. Hooks may change
// the list while it runs: one that leaves is nulled and dropped after the
// pass; one that joins goes to its place in creation order, and runs in this
// pass when that place is still ahead.
struct HookList {
    struct Entry {
        Behaviour* behaviour;  // null: left during a pass
        std::uint64_t creation;
    };
    std::vector<Entry> entries;
    static constexpr std::size_t kNoPass = static_cast<std::size_t>(-1);
    std::size_t cursor = kNoPass;  // the entry the running pass is at
    bool holes = false;

    std::vector<Entry>::iterator Place(std::uint64_t creation) {
        return std::lower_bound(entries.begin(), entries.end(), creation,
                                [](const Entry& e, std::uint64_t c) { return e.creation < c; });
    }
    void Insert(Behaviour& b, std::uint64_t creation) {
        auto at = Place(creation);
        const std::size_t index = static_cast<std::size_t>(at - entries.begin());
        entries.insert(at, {&b, creation});
        if (cursor != kNoPass && index <= cursor) ++cursor;
    }
    void Remove(Behaviour& b, std::uint64_t creation) {
        for (auto it = Place(creation); it != entries.end() && it->creation == creation; ++it) {
            if (it->behaviour != &b) continue;
            if (cursor != kNoPass) {
                it->behaviour = nullptr;
                holes = true;
            } else {
                entries.erase(it);
            }
            return;
        }
    }
    void EndPass() {
        cursor = kNoPass;
        if (!holes) return;
        holes = false;
        std::erase_if(entries, [](const Entry& e) { return e.behaviour == nullptr; });
    }
};

struct WorldState {
    std::vector<BehaviourEntry> behaviours;  // creation order; null once freed
    HookList fixedUpdates;
    HookList updates;
    HookList lateUpdates;
    std::uint64_t nextCreation = 1;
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
    auto& state = State();
    auto& list = state.behaviours;
    if (!(b._worldIndex < list.size() && list[b._worldIndex].behaviour == &b)) return;
    const bool active = b.isActiveAndEnabled();
    list[b._worldIndex].active = active;
    b._loopActive = active;
    // Which hook lists it belongs in now: the update hooks also take the
    // active ones yet to start, as their pass starts them.
    const std::uint8_t hooks = b._frameHooks;
    std::uint8_t want = 0;
    if (active) {
        if ((hooks & frame_hooks::kFixedUpdate) || !b._started) want |= frame_hooks::kFixedUpdate;
        if ((hooks & frame_hooks::kUpdate) || !b._started) want |= frame_hooks::kUpdate;
        if ((hooks & frame_hooks::kLateUpdate) && b._started) want |= frame_hooks::kLateUpdate;
    }
    const std::uint8_t change = want ^ b._inLoops;
    if (change == 0) return;
    auto apply = [&](std::uint8_t bit, HookList& hookList) {
        if (!(change & bit)) return;
        if (want & bit)
            hookList.Insert(b, b._creation);
        else
            hookList.Remove(b, b._creation);
    };
    apply(frame_hooks::kFixedUpdate, state.fixedUpdates);
    apply(frame_hooks::kUpdate, state.updates);
    apply(frame_hooks::kLateUpdate, state.lateUpdates);
    b._inLoops = want;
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
    if (component.IsKind(kinds::kBehaviour)) {
        auto* b = static_cast<Behaviour*>(&component);
        auto& state = State();
        auto& list = state.behaviours;
        b->_worldIndex = list.size();
        b->_creation = state.nextCreation++;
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
            if (c->IsKind(kinds::kBehaviour)) UpdateActiveFlag(*static_cast<Behaviour*>(c.get()));
    }
    State().destroyedObjects.push_back(&object);
}

void World::MarkDestroyed(Component& component) {
    if (!component.IsAlive() || component._destroyRequested) return;
    component._destroyRequested = true;
    auto* b = component.IsKind(kinds::kBehaviour) ? static_cast<Behaviour*>(&component) : nullptr;
    if (b) {
        RoutineScheduler::StopAll(*b);
        if (b->_enableCalled) {
            b->_enableCalled = false;
            RunOnDisable(*b);
        }
        if (b->_awoken) RunHook(*b, "OnDestroy", [&] { b->OnDestroy(); });
    }
    component.MarkGone();
    if (b) UpdateActiveFlag(*b);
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
bool World::LoopActive(const Behaviour& b) { return b._loopActive; }
std::uint8_t World::FrameHooks(const Behaviour& b) { return b._frameHooks; }

void World::EnsureStarted(Behaviour& b) {
    if (b._started) return;
    b._started = true;
    UpdateActiveFlag(b);  // into the late list, out of the lists it was only in to start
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

// One pass over a hook's list: the behaviours in it when the pass starts,
// in creation order; behaviours made during the pass wait for the next one.
template <typename Call>
void RunPass(HookList& list, std::uint8_t hook, std::string_view name, bool startFirst, const Call& call) {
    const std::uint64_t madeBefore = State().nextCreation;
    for (list.cursor = 0; list.cursor < list.entries.size(); ++list.cursor) {
        const HookList::Entry entry = list.entries[list.cursor];
        if (entry.creation >= madeBefore) break;  // the rest were made during the pass
        Behaviour* b = entry.behaviour;
        if (!b) continue;
        if (startFirst) {
            World::EnsureStarted(*b);
            if (!World::LoopActive(*b)) continue;  // Start may have turned it off
        } else if (!World::HasStarted(*b)) {
            continue;
        }
        if (!(World::FrameHooks(*b) & hook)) continue;  // here only to start
        RunLoopHook(*b, name, call);
    }
    list.EndPass();
}

}  // namespace

void World::RunFixedUpdate() {
    RunPass(State().fixedUpdates, frame_hooks::kFixedUpdate, "FixedUpdate", true,
            [](Behaviour& b) { b.FixedUpdate(); });
}

void World::RunUpdate() {
    RunPass(State().updates, frame_hooks::kUpdate, "Update", true, [](Behaviour& b) { b.Update(); });
}

void World::RunLateUpdate() {
    RunPass(State().lateUpdates, frame_hooks::kLateUpdate, "LateUpdate", false,
            [](Behaviour& b) { b.LateUpdate(); });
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
    state.fixedUpdates = {};
    state.updates = {};
    state.lateUpdates = {};
    state.active = std::make_unique<Scene>("");
    state.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    RoutineScheduler::Clear();
}

}  // namespace engine
