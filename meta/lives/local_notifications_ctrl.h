#pragma once

#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"

namespace lexiburst {

// Schedules the configured reminders afresh whenever a new local
// notifications record comes into force, while it is active. It does not look
// at the record in force when it becomes active: a record that came while no
// controller listened waits for the next one.
class LocalNotificationsCtrl : public engine::Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void OnConfigChanged();

    engine::Subscription _configChanged;
};

}  // namespace lexiburst
