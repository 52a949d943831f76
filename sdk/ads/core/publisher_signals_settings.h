#pragma once

#include "sdk/ads/core/kept_json_object.h"

namespace bfn {

// The publisher-signals block of the ads configuration, kept as given until
// the publisher signals read it.
struct PublisherSignalsSettings : KeptJsonObject {};

}  // namespace bfn
