#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// The difficulty key of the active level. The difficulty module installs the
// computation (which also assigns and stores the key on first use); until
// then no level has a difficulty.
struct CalculateDifficultyForCurrentLevelQry {
    using Source = std::function<std::optional<std::string>()>;

    // The key, or none.
    static std::optional<std::string> Execute() { return _source ? _source() : std::nullopt; }

    static void SetSource(Source source) { _source = std::move(source); }

private:
    static inline Source _source;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _source = nullptr; });
};

}  // namespace lexiburst
