#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// The target letters of the level's letter missions. The mission state
// installs the source; until then there are none.
struct GetTargetValuesForMissionTypeQry {
    using Source = std::function<std::vector<std::string>()>;

    static std::vector<std::string> ExecuteLetterMissions() { return _source ? _source() : std::vector<std::string>{}; }
    static void SetSource(Source source) { _source = std::move(source); }

private:
    static inline Source _source;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _source = nullptr; });
};

}  // namespace lexiburst
