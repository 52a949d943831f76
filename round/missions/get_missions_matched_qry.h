#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "board/model/played_word_data_model.h"
#include "engine/core/reset_registry.h"
#include "round/missions/mission.h"

namespace lexiburst {

// The level's missions a played word would advance; completed ones are left
// out unless asked for. The hint passes false and counts the list. The
// level's missions install the lookup; until then no word matches any
// mission. Main thread.
struct GetMissionsMatchedQry {
    using Implementation = std::function<std::vector<std::shared_ptr<Mission>>(
        const std::shared_ptr<PlayedWordDataModel>&, bool includeComplete)>;

    static std::vector<std::shared_ptr<Mission>> ExecutePlayedWord(const std::shared_ptr<PlayedWordDataModel>& word,
                                                                   bool includeComplete) {
        if (!_implementation || !word) return {};
        return _implementation(word, includeComplete);
    }
    static void SetImplementation(Implementation implementation) { _implementation = std::move(implementation); }

private:
    static inline Implementation _implementation;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _implementation = nullptr; });
};

}  // namespace lexiburst
