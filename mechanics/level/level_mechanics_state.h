#pragma once

#include <memory>

#include "engine/core/reset_registry.h"
#include "mechanics/level/mechanics_enabled_data_model.h"
#include "mechanics/model/board_mechanic_amounts_container.h"

namespace lexiburst {

struct LevelDataModel;

// The mechanics of the active level: which kinds it enables, and how many of
// each the live board holds. Both start empty.
struct LevelMechanicsState {
    static inline BoardMechanicAmountsContainer boardMechanicAmounts;
    static inline MechanicsEnabledDataModel MechanicsEnabled;

    // Called when a level becomes active; no level enables nothing.
    static void SetNewLevelMechanicsEnabled(const std::shared_ptr<LevelDataModel>& level);
    // Recounts the live board, when there is one; called after every change
    // of it.
    static void RecalculateMechanicsOnBoard();

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        boardMechanicAmounts.Reset();
        MechanicsEnabled = MechanicsEnabledDataModel{};
    });
};

}  // namespace lexiburst
