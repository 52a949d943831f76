/*
 * Turns beta shapes held as plain fields into random ratios by passing them to the shared
 * gamma-based sampler, and names those same fields for JSON.
 */
#include "foundation/random/alpha_beta_ratio_data_model.h"

#include "engine/json/json_fields.h"
#include "foundation/random/calculate_alpha_beta_ratio_value_qry.h"

namespace lexiburst {

float AlphaBetaRatioDataModel::Sample(IRandomGenerator* random) const {
    return CalculateAlphaBetaRatioValueQry::SampleAlphaBetaValue(alpha, beta, random);
}

float AlphaBetaMinMaxRatioDataModel::Sample(IRandomGenerator* random) const {
    // With min 2 and max 6, a beta draw of 0.25 gives 2 + 4 * 0.25 = 3.
    return CalculateAlphaBetaRatioValueQry::SampleAlphaBetaMinMaxRangeValue(min, max, alpha, beta, random);
}

const engine::JsonFieldTable<AlphaBetaRatioDataModel>& AlphaBetaRatioDataModel::JsonFields() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto table = engine::MakeJsonFields<AlphaBetaRatioDataModel>(
        engine::JsonField("alpha", &AlphaBetaRatioDataModel::alpha),
        engine::JsonField("beta", &AlphaBetaRatioDataModel::beta));
    return table;
}

const engine::JsonFieldTable<AlphaBetaMinMaxRatioDataModel>& AlphaBetaMinMaxRatioDataModel::JsonFields() {
    using Model = AlphaBetaMinMaxRatioDataModel;
    static const auto table = engine::MakeJsonFields<Model>(
        engine::JsonField("min", &Model::min), engine::JsonField("max", &Model::max),
        engine::JsonField("alpha", &Model::alpha), engine::JsonField("beta", &Model::beta));
    return table;
}

}  // namespace lexiburst
