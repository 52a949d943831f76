#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class Scene;
class SceneObject;

// The engine's side of the scene: which behaviours exist and in which order,
// what was destroyed this frame, and the loaded scenes. Only the frame loop,
// scene objects and the scene manager call it.
class World {
public:
    static Scene& ActiveScene();
    static Scene& PersistentScene();
    static std::vector<Scene*> LoadedScenes();
    // Replaces the active scene by an empty one of this name; the old one's
    // objects are destroyed, persistent objects stay.
    static Scene& ReplaceActiveScene(std::string name);

    static void OnComponentAdded(SceneObject& owner, Component& component);
    static void OnActivationChanged(SceneObject& root);
    static void OnBehaviourEnabledChanged(Behaviour& behaviour);
    static void MarkDestroyed(SceneObject& object);
    static void MarkDestroyed(Component& component);
    static void MoveToPersistent(SceneObject& root);

    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void FreeDestroyed();
    static void FreeNow(SceneObject& object);
    static void BroadcastPause(bool paused);
    static void BroadcastFocus(bool focused);
    static void BroadcastQuit();
    static void DestroyEverything();

    // Runs one hook, logging what it throws so the frame goes on.
    static void RunHook(Behaviour& behaviour, std::string_view hook, const std::function<void()>& call);

    static void EnsureStarted(Behaviour& behaviour);
    static bool HasStarted(const Behaviour& behaviour);
    // Active and enabled as the frame loop last saw it.
    static bool LoopActive(const Behaviour& behaviour);
    // The per-frame hooks its type overrides (frame_hooks.h).
    static std::uint8_t FrameHooks(const Behaviour& behaviour);

private:
    static void Refresh(Behaviour& behaviour);
    static void UpdateActiveFlag(Behaviour& behaviour);
    // The hook, then the subscriptions it held while enabled go.
    static void RunOnDisable(Behaviour& behaviour);
    static void RunDestroyHooks(SceneObject& object);
};

}  // namespace engine
