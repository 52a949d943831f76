#pragma once

#include <atomic>

#include "engine/core/main_thread_queue.h"
#include "engine/core/reset_registry.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

// Base of the scene-wide managers: one globally reachable instance per type
// T (T derives from Singleton<T>). The first instance to wake registers
// itself; a later one destroys its own scene object. `Instance` also finds an
// instance in the loaded scenes that has not registered yet.
//
// A deriving type that overrides Awake or OnDestroy calls the base version;
// its own set-up goes in Initialise (run once, when the instance registers)
// and its tear-down in OnDestroyed (run when the registered instance goes).
template <typename T>
class Singleton : public engine::Behaviour {
public:
    // Set before the object wakes: the registered instance then survives
    // scene loads.
    bool dontDestroyOnLoad = false;

    // The registered instance, registering one found in the loaded scenes
    // when there is none; nullptr when no object of the type is loaded. Off
    // the main thread it only reads an instance that is already registered.
    static T* Instance() {
        if (!engine::MainThreadQueue::IsMainThread()) return _instancePtr.load(std::memory_order_acquire);
        if (!_instance) {
            if (T* found = engine::FindObjectOfType<T>()) SetInstance(found, found->sceneObject());
        }
        return _instance.Get();
    }

    // True once the registered instance has finished Initialise, until it is
    // destroyed. Never searches.
    static bool Exists() { return _exists && static_cast<bool>(_instance); }

    static void SetInstance(T* instance, engine::SceneObject* sceneObject) {
        (void)_resetRegistered;
        _instance = instance;
        _instancePtr.store(instance, std::memory_order_release);
        Singleton& self = *instance;
        if (self.dontDestroyOnLoad && sceneObject) {
            if (sceneObject->parent()) sceneObject->SetParent(nullptr);
            engine::SceneManager::DontDestroyOnLoad(sceneObject);
        }
        self.Initialise();
        SetExists();
    }

    static void SetExists() { _exists = true; }

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!_instance) {
            SetInstance(self, sceneObject());
        } else if (_instance.Get() != self) {
            engine::Destroy(sceneObject());
        }
    }

    void OnDestroy() override {
        if (_instance.Get() != static_cast<T*>(this)) return;
        Clear();
        OnDestroyed();
    }

    virtual void Initialise() {}
    virtual void OnDestroyed() {}

private:
    static void Clear() {
        _instance = nullptr;
        _instancePtr.store(nullptr, std::memory_order_release);
        _exists = false;
    }

    static inline engine::Ref<T> _instance;
    // The same instance for readers on other threads, which must not touch
    // the scene's handles.
    static inline std::atomic<T*> _instancePtr{nullptr};
    static inline bool _exists = false;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { Clear(); });
};

}  // namespace lexiburst
