#pragma once

#include <cstdint>
#include <string>

namespace bfn {

// The standard haptic kinds every device plays in its own way.
enum class HapticType : std::int32_t {
    Selection = 0,
    ImpactLight = 1,
    ImpactMedium = 2,
    ImpactHeavy = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
};

// The member's name ("ImpactLight"), or its number for a value outside the
// enumeration.
std::string ToString(HapticType type);

}  // namespace bfn
