#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/reset_registry.h"
#include "round/difficulty/level_difficulty_data_models.h"

namespace lexiburst {


// The active level's entry for a difficulty key. The difficulty module
// installs the lookup; until then no level has entries.
struct GetCurrentLevelDifficultyConfigQry {
    using Source = std::function<std::shared_ptr<LevelDynamicDifficultyContainer>(const std::optional<std::string>&)>;

    // The entry, or nullptr.
    static std::shared_ptr<LevelDynamicDifficultyContainer> Execute(const std::optional<std::string>& difficulty) {
        return _source ? _source(difficulty) : nullptr;
    }

    static void SetSource(Source source) { _source = std::move(source); }

private:
    static inline Source _source;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _source = nullptr; });
};

}  // namespace lexiburst
