#pragma once

#include <functional>
#include <string>
#include <variant>

#include "engine/core/reset_registry.h"
#include "mechanics/model/mechanic_type.h"

namespace lexiburst {

// What a contribution is matched against: a mechanic type or a letter text.
using MissionMatchingCondition = std::variant<MechanicType, std::string>;

// Adds progress to the level's missions that match a condition. The round
// flow installs the implementation (which finds the incomplete matching
// missions and adds the absolute progress to each); until then a
// contribution goes nowhere.
struct ContributeMissionProgressCmd {
    using Implementation = std::function<void(const MissionMatchingCondition&, int progress, bool checkLevelEndConditions)>;

    static void Execute(MechanicType type, int progress, bool checkLevelEndConditions) {
        Execute(MissionMatchingCondition{type}, progress, checkLevelEndConditions);
    }
    static void Execute(const std::string& letter, int progress, bool checkLevelEndConditions) {
        Execute(MissionMatchingCondition{letter}, progress, checkLevelEndConditions);
    }
    static void Execute(const MissionMatchingCondition& condition, int progress, bool checkLevelEndConditions) {
        if (_implementation) _implementation(condition, progress, checkLevelEndConditions);
    }

    static void SetImplementation(Implementation implementation) { _implementation = std::move(implementation); }

private:
    static inline Implementation _implementation;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { _implementation = nullptr; });
};

}  // namespace lexiburst
