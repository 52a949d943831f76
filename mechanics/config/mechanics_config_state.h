/*
 * Keeps one shared settings record for the board mechanics, with one event for its replacement and
 * another for edits made inside it. Writers go through the two commands, and readers fetch the
 * shared pointer or ask whether the mechanics are on.
 */
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "foundation/config/mechanics_config_data_model.h"

namespace lexiburst {

// The board mechanics' settings in force for the run.
struct MechanicsConfigState {
    static inline std::shared_ptr<MechanicsConfigDataModel> mechanicsConfig;
    // A new record was set.
    static inline engine::Event<> ConfigChanged;
    // The stored record was changed in place.
    static inline engine::Event<> ConfigModified;

    // False as well while no record is set, so callers need no null check of their own.
    static bool IsEnabled() { return mechanicsConfig && mechanicsConfig->enabled; }
    static std::shared_ptr<MechanicsConfigDataModel> GetMechanicsData() { return mechanicsConfig; }
    static void SetMechanicsData(std::shared_ptr<MechanicsConfigDataModel> config) {
        // Stored before the event is raised, so a handler that reads the settings back gets the
        // new record.
        mechanicsConfig = std::move(config);
        ConfigChanged.Raise();
    }

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        mechanicsConfig = nullptr;
        ConfigChanged.Clear();
        ConfigModified.Clear();
    });
};

struct SetMechanicsConfigCmd {
    static void Execute(std::shared_ptr<MechanicsConfigDataModel> config) {
        MechanicsConfigState::SetMechanicsData(std::move(config));
    }
};

struct MechanicsConfigModifiedCmd {
    static void Execute() { MechanicsConfigState::ConfigModified.Raise(); }
};

}  // namespace lexiburst
