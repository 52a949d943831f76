#pragma once

#include "sdk/ads/core/kept_json_object.h"
#include "sdk/core/validation/validatable.h"

namespace bfn {

// The server-controlled slot layout of one ad kind. Its slots are read and
// checked by the slot loaders; until then it holds its JSON as given and
// has nothing to check.
struct AdSlotsConfig : KeptJsonObject, IValidatable {
    void Validate(ValidationResult& /*result*/) const override {}
};

}  // namespace bfn
