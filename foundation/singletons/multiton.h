#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/reset_registry.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "foundation/records/guid_identifiable.h"

namespace lexiburst {

// The keyed counterpart of Singleton: several instances of T, each under its
// own key (its Guid), the most recently registered one being the active one.
// A second instance under a key already taken destroys its scene object.
// Main thread only.
template <typename T>
class Multiton : public engine::Behaviour, public IGuidIdentifiable {
public:
    static T* ActiveInstance() {
        if (_instanceStack.empty()) return nullptr;
        auto it = _instances.find(_instanceStack.back());
        return it == _instances.end() ? nullptr : it->second.Get();
    }

    static T* Instance(const std::string& key) { return HasInstance(key) ? _instances.at(key).Get() : nullptr; }

    static bool HasInstance(const std::string& key) { return _instances.contains(key); }

    static void RegisterInstance(const std::string& key, T* instance) {
        (void)_resetRegistered;
        if (_instances.contains(key)) {
            engine::Destroy(instance->sceneObject());
            return;
        }
        _instances.emplace(key, engine::Ref<T>(instance));
        _instanceStack.push_back(key);
        static_cast<Multiton&>(*instance).Initialise();
    }

    static void ClearInstance(const std::string& key) {
        _instances.erase(key);
        std::erase(_instanceStack, key);
    }

    // Forgets every registration; destroys nothing.
    static void ClearAll() {
        _instances.clear();
        _instanceStack.clear();
    }

protected:
    // A deriving type that overrides these calls the base version.
    void Awake() override { RegisterInstance(Guid(), static_cast<T*>(this)); }

    void OnDestroy() override {
        const std::string key = Guid();
        auto it = _instances.find(key);
        if (it != _instances.end() && it->second.Get() == static_cast<T*>(this)) ClearInstance(key);
    }

    virtual void Initialise() {}

private:
    static inline std::map<std::string, engine::Ref<T>> _instances;
    static inline std::vector<std::string> _instanceStack;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { ClearAll(); });
};

}  // namespace lexiburst
