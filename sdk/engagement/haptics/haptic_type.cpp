/*
 * Names a haptic type. The switch has no default, so compilers can warn about an unnamed
 * enumerator; other values fall through to their number, 9 giving "9".
 */
#include "sdk/engagement/haptics/haptic_type.h"

namespace bfn {

std::string ToString(HapticType type) {
    switch (type) {
        case HapticType::Selection: return "Selection";
        case HapticType::ImpactLight: return "ImpactLight";
        case HapticType::ImpactMedium: return "ImpactMedium";
        case HapticType::ImpactHeavy: return "ImpactHeavy";
        case HapticType::Success: return "Success";
        case HapticType::Warning: return "Warning";
        case HapticType::Failure: return "Failure";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace bfn
