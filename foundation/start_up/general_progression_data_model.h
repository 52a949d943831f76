#pragma once

#include <cstdint>
#include <optional>

#include "foundation/persistence/progression_data_model.h"

namespace lexiburst {

// The general save: the tutorial and main-menu milestones and the session seeds.
class GeneralProgressionDataModel : public ProgressionDataModel {
public:
    bool hasCompletedTutorial = false;
    std::optional<std::int32_t> randomSeed;  // the stored start seed; null until the first start-up
    std::int32_t seedSessionModifier = 0;    // added to the stored seed to vary each session
    bool hasVisitedMainMenu = false;

    static const engine::JsonFieldTable<GeneralProgressionDataModel>& JsonFields();
};

}  // namespace lexiburst
