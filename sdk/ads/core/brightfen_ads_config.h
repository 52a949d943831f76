#pragma once

#include "sdk/ads/core/kept_json_object.h"

namespace bfn {

// The own video ad provider's block of the ads configuration, kept as given
// until that provider reads it.
struct BrightfenAdsConfig : KeptJsonObject {};

}  // namespace bfn
