#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/reset_registry.h"
#include "mechanics/model/mechanic_type.h"

namespace lexiburst {

// What the level's missions of a mechanic kind still need, one entry per
// mission, completed ones included (as 0). The spawn rules read the missions
// only through it; the missions module installs the source, and until then a
// level has no mechanic missions.
struct GetMechanicMissionsRemainingProgressQry {
    using Source = std::function<std::vector<int>(MechanicType)>;

    static std::vector<int> Execute(MechanicType type) { return _source ? _source(type) : std::vector<int>{}; }
    static void SetSource(Source source) { _source = std::move(source); }

private:
    static inline Source _source;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _source = nullptr; });
};

}  // namespace lexiburst
