/*
 * Decides whether the settings in force are worth acting on.
 */
#include "meta/lives/local_notification_config_state.h"

#include "engine/core/log.h"

namespace lexiburst {

namespace {

// Its result is false in every case, so a check can log its reason and leave in one statement.
bool Invalid(const char* reason) {
    engine::Log::Info(std::string("[OnConfigChanged][LX-513] -> ") + reason);
    return false;
}

}  // namespace

bool LocalNotificationConfigState::IsConfigValid() {
    const auto& config = currentConfig;
    if (!config) return Invalid("config is null");
    if (!config->enabled) return Invalid("config is disable");
    // Absence is tested before emptiness, since reading an optional without a value is undefined.
    if (!config->notifications) return Invalid("config.notifications is null");
    if (config->notifications->empty()) return Invalid("config.notifications is empty");
    if (!config->categories) return Invalid("config.categories is null");
    if (config->categories->empty()) return Invalid("config.categories is empty");
    return true;
}

}  // namespace lexiburst
