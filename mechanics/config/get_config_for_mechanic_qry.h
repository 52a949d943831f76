#pragma once

#include <functional>
#include <memory>

#include "engine/core/reset_registry.h"
#include "mechanics/config/level_mechanic_config_data_model.h"

namespace lexiburst {

// The level configuration of a mechanic kind. The mechanics configuration
// installs the source; until then every kind reads as unconfigured.
struct GetConfigForMechanicQry {
    using Source = std::function<std::shared_ptr<LevelMechanicConfigDataModel>(MechanicType)>;

    // nullptr when there is no configuration for the type.
    static std::shared_ptr<LevelMechanicConfigDataModel> Execute(MechanicType type) {
        return _source ? _source(type) : nullptr;
    }

    // The configuration as its own kind; nullptr when absent or of another
    // kind.
    template <typename T>
    static std::shared_ptr<T> Execute(MechanicType type) {
        return std::dynamic_pointer_cast<T>(Execute(type));
    }

    static void SetSource(Source source) { _source = std::move(source); }

private:
    static inline Source _source;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _source = nullptr; });
};

}  // namespace lexiburst
