#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/persistence/progression_data_model.h"

namespace lexiburst {

// The rate-us save: whether the player rated high enough to end the prompts,
// at which version, and the level indices the prompt showed and was rated at.
class RateUsProgressionDataModel : public ProgressionDataModel {
public:
    bool hasRatedGame = false;
    std::string versionRated;
    // None only in a file that lost them; Validate makes them again.
    std::optional<std::vector<int>> levelsShownFor = std::vector<int>{};
    std::optional<std::vector<int>> levelsRated = std::vector<int>{};

    void Validate() override;

    static const engine::JsonFieldTable<RateUsProgressionDataModel>& JsonFields();
};

}  // namespace lexiburst
