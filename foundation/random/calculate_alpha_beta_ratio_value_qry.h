#pragma once

#include "wordgrid/letters/random_generator.h"

namespace lexiburst {

// Beta-distributed samples built from two gamma samples (Marsaglia-Tsang with
// a Box-Muller normal), all in 32-bit floats. Draw order is fixed, so a given
// generator position always gives the same sample.
struct CalculateAlphaBetaRatioValueQry {
    // A gamma sample with scale 1. A shape that is not positive (or NaN) is
    // taken as a tiny positive shape, so the sample is close to 0, never NaN.
    static float SampleGamma(float shape, IRandomGenerator* random = nullptr);
    // In [0, 1]; 0.5 when both gamma samples are 0.
    static float SampleAlphaBetaValue(float alpha, float beta, IRandomGenerator* random = nullptr);
    static float SampleAlphaBetaMinMaxRangeValue(float min, float max, float alpha, float beta,
                                                 IRandomGenerator* random = nullptr);
};

}  // namespace lexiburst
