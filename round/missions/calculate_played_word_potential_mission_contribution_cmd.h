#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "board/model/played_word_data_model.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

// Fills a played word's two potential letter-mission contribution maps. The
// level's missions install the work; until then the maps stay as they are.
struct CalculatePlayedWordPotentialMissionContributionCmd {
    using Implementation = std::function<void(const std::shared_ptr<PlayedWordDataModel>&)>;

    static void Execute(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
        if (_implementation && playedWord) _implementation(playedWord);
    }
    static void SetImplementation(Implementation implementation) { _implementation = std::move(implementation); }

private:
    static inline Implementation _implementation;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _implementation = nullptr; });
};

}  // namespace lexiburst
