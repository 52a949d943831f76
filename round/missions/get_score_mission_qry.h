#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/reset_registry.h"
#include "round/missions/mission.h"

namespace lexiburst {

// The level's score mission. The level's missions install the source; until
// then no level has one.
struct GetScoreMissionQry {
    using Source = std::function<std::shared_ptr<Mission>()>;

    // The mission, or nullptr.
    static std::shared_ptr<Mission> Execute() { return _source ? _source() : nullptr; }

    static void SetSource(Source source) { _source = std::move(source); }

private:
    static inline Source _source;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _source = nullptr; });
};

}  // namespace lexiburst
