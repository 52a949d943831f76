#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "board/model/played_word_data_model.h"
#include "mechanics/model/mechanics_container.h"
#include "round/missions/level_mission_state.h"

namespace lexiburst {

// The round's missions a value serves: a letter, a mechanic type, a played
// word or the mechanics on a tile or cell. Completed missions are left out
// unless asked for (never for a played word or a container). Main thread.
struct GetMissionsMatchedQry {
    using MissionList = LevelMissionState::MissionList;

    template <typename T>
    static MissionList Execute(const T& valueToMatch, bool includeComplete) {
        if constexpr (std::is_same_v<T, std::shared_ptr<PlayedWordDataModel>>) {
            return ExecutePlayedWord(valueToMatch, false);
        } else if constexpr (std::is_same_v<T, MechanicsContainer>) {
            return ExecuteMechanicsContainer(valueToMatch, false);
        } else {
            // A letter may come as any text; missions hold it as a string.
            using Value = std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string, T>;
            static_assert(std::is_same_v<Value, std::string> || std::is_same_v<Value, int> ||
                              std::is_same_v<Value, MechanicType>,
                          "missions match letters, scores and mechanic types");
            MissionList matched;
            const auto& byType = LevelMissionState::MissionsByType();
            const auto found = byType.find(std::type_index(typeid(Value)));
            if (found == byType.end()) return matched;
            const MissionValue value{Value(valueToMatch)};
            for (const auto& mission : found->second) {
                if ((includeComplete || !mission->IsComplete()) && mission->ValueMatchesMission(value))
                    matched.push_back(mission);
            }
            return matched;
        }
    }

    // The letter missions the word would advance.
    static MissionList ExecutePlayedWord(const std::shared_ptr<PlayedWordDataModel>& word, bool includeComplete);
    // Each mission served by a mechanic of the container whose value is above
    // 0, once, in the order first found.
    static MissionList ExecuteMechanicsContainer(const MechanicsContainer& container, bool includeComplete);
};

}  // namespace lexiburst
