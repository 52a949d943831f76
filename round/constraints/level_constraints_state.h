#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/reset_registry.h"
#include "round/constraints/level_constraint_data_model.h"

namespace lexiburst {

// The active level's constraints by id. Rebuilt when a level is configured;
// between levels they keep the last level's values. Main thread.
struct LevelConstraintsState {
    using ConstraintMap = std::map<std::string, std::shared_ptr<LevelConstraintDataModel>>;

    // True while the active level has an enabled constraint configuration.
    static inline bool Enabled = false;

    static const ConstraintMap& Constraints() { return _constraints; }

    // Clears the constraints, then builds them from the active level's
    // configuration when it has an enabled one.
    static void ConfigureForLevel();
    static void ClearConstraints() { _constraints.clear(); }

    // The record under id, or nullptr.
    static std::shared_ptr<LevelConstraintDataModel> Find(const std::string& id);

private:
    static inline ConstraintMap _constraints;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        _constraints.clear();
        Enabled = false;
    });
};

}  // namespace lexiburst
