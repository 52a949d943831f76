#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/core/reset_registry.h"
#include "meta/rewards/rewards_state.h"

namespace lexiburst {

// The rewards a reward schedule adds to the active level. The schedule
// module installs them; until then no schedule pays anything.
struct GetLevelScheduleRewardsQry {
    using Source = std::function<std::optional<RewardList>()>;

    static std::optional<RewardList> Execute() { return _source ? _source() : std::nullopt; }

    static void SetSource(Source source) { _source = std::move(source); }

private:
    static inline Source _source;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _source = nullptr; });
};

}  // namespace lexiburst
