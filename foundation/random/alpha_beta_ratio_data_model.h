#pragma once

#include "engine/json/json_fwd.h"
#include "wordgrid/letters/random_generator.h"

namespace lexiburst {

// The two shapes of a beta distribution, as authored in configuration.
struct AlphaBetaRatioDataModel {
    float alpha = 0.0f;
    float beta = 0.0f;

    float Sample(IRandomGenerator* random = nullptr) const;

    static const engine::JsonFieldTable<AlphaBetaRatioDataModel>& JsonFields();
};

// A beta sample stretched over [min, max].
struct AlphaBetaMinMaxRatioDataModel {
    float min = 0.0f;
    float max = 0.0f;
    float alpha = 0.0f;
    float beta = 0.0f;

    float Sample(IRandomGenerator* random = nullptr) const;

    static const engine::JsonFieldTable<AlphaBetaMinMaxRatioDataModel>& JsonFields();
};
void from_json(const nlohmann::ordered_json& json, AlphaBetaMinMaxRatioDataModel& model);

}  // namespace lexiburst
