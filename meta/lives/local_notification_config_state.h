#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "meta/lives/local_notifications_config_data_model.h"

namespace lexiburst {

// The local notifications' settings in force, from the game settings. Every
// new record raises OnConfigChanged, on which the reminders are scheduled
// afresh.
struct LocalNotificationConfigState {
    static inline std::shared_ptr<LocalNotificationsConfigDataModel> currentConfig;
    static inline engine::Event<> OnConfigChanged;

    static std::shared_ptr<LocalNotificationsConfigDataModel> GetConfig() { return currentConfig; }
    static void SetConfig(std::shared_ptr<LocalNotificationsConfigDataModel> config) {
        currentConfig = std::move(config);
        OnConfigChanged.Raise();
    }
    // Whether the record in force asks for anything to be scheduled; the
    // first reason it does not is logged.
    static bool IsConfigValid();

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        currentConfig = nullptr;
        OnConfigChanged.Clear();
    });
};

}  // namespace lexiburst
