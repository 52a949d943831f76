#pragma once

#include <string>
#include <typeindex>

#include "engine/core/reset_registry.h"
#include "sdk/core/remote_config/config_type_map.h"
#include "sdk/core/remote_config/remote_config_definition.h"

namespace bfn {

// Every record type that remote configuration knows, in registration order.
// Modules register before the provider initialises; a second registration of
// a type replaces the first in its place. Main thread only.
struct RemoteConfigRegistry {
    static const ConfigTypeMap<RemoteConfigDefinition>& ConfigDefinitions() { return _configDefinitions; }
    // nullptr when the type was never registered.
    static const RemoteConfigDefinition* Find(std::type_index type) { return _configDefinitions.Find(type); }

    static void Register(RemoteConfigDefinition definition) {
        const std::type_index type = definition.ConfigType.Index();
        _configDefinitions.Set(type, std::move(definition));
    }
    template <typename T>
    static void Register(std::string key, bool isRequired = false) {
        Register(RemoteConfigDefinition::Of<T>(std::move(key), isRequired));
    }

private:
    static inline ConfigTypeMap<RemoteConfigDefinition> _configDefinitions;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _configDefinitions.Clear(); });
};

// The registration routine of a record type marked with RemoteConfigAttribute
// (a static member named RemoteConfig).
template <typename T>
struct RemoteConfigRegistrar {
    static void Register() { RemoteConfigRegistry::Register<T>(T::RemoteConfig.Key, T::RemoteConfig.IsRequired); }
};

}  // namespace bfn
