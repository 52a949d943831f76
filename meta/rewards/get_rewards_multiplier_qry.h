#pragma once

#include <functional>
#include <utility>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// The factor the round's rewards are multiplied by. The timed boosts install
// it; until then it is 1.
struct GetRewardsMultiplierQry {
    using Source = std::function<int()>;

    static int Execute() { return _source ? _source() : 1; }

    static void SetSource(Source source) { _source = std::move(source); }

private:
    static inline Source _source;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _source = nullptr; });
};

}  // namespace lexiburst
