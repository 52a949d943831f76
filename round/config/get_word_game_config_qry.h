#pragma once

#include <functional>
#include <memory>

#include "engine/core/reset_registry.h"
#include "round/config/word_game_config_data_model.h"

namespace lexiburst {

// The current word-game configuration. Where it comes from is the game
// settings' business: whoever holds the settings installs a source; until
// then (and after a program reset) there is none.
struct GetWordGameConfigQry {
    using Source = std::function<std::shared_ptr<WordGameConfigDataModel>()>;

    // nullptr when no source is installed or the source has no record.
    static std::shared_ptr<WordGameConfigDataModel> Execute() { return _source ? _source() : nullptr; }

    static void SetSource(Source source) { _source = std::move(source); }

private:
    static inline Source _source;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _source = nullptr; });
};

}  // namespace lexiburst
