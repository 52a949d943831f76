#pragma once

#include <functional>

#include "engine/core/reset_registry.h"
#include "mechanics/model/mechanic_type.h"

namespace lexiburst {

// Whether the current level enables a mechanic kind. The level's mechanics
// state installs the source; until then no kind is enabled.
struct IsMechanicEnabledForLevelQry {
    using Source = std::function<bool(MechanicType)>;

    static bool Execute(MechanicType type) { return _source && _source(type); }

    static void SetSource(Source source) { _source = std::move(source); }

private:
    static inline Source _source;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _source = nullptr; });
};

}  // namespace lexiburst
