#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "foundation/config/local_notifications_config_data_model.h"

namespace lexiburst {

// The local notifications' settings in force, from the game settings. The
// local-notifications module schedules from here.
struct LocalNotificationConfigState {
    static inline std::shared_ptr<LocalNotificationsConfigDataModel> currentConfig;
    static inline engine::Event<> OnConfigChanged;

    static std::shared_ptr<LocalNotificationsConfigDataModel> GetConfig() { return currentConfig; }
    static void SetConfig(std::shared_ptr<LocalNotificationsConfigDataModel> config) {
        currentConfig = std::move(config);
        OnConfigChanged.Raise();
    }

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        currentConfig = nullptr;
        OnConfigChanged.Clear();
    });
};

}  // namespace lexiburst
