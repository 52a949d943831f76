#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// The standard haptic kinds of the haptic service.
enum class HapticType : std::int32_t {
    Selection = 0,
    ImpactLight = 1,
    ImpactMedium = 2,
    ImpactHeavy = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
};

// Plays a haptic. The haptics module installs the work; until then nothing
// plays.
struct TriggerHapticsCmd {
    using Implementation = std::function<void(HapticType)>;

    static void Execute(HapticType type) {
        if (_implementation) _implementation(type);
    }
    static void SetImplementation(Implementation implementation) { _implementation = std::move(implementation); }

private:
    static inline Implementation _implementation;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _implementation = nullptr; });
};

}  // namespace lexiburst
