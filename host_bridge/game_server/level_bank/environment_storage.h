#pragma once

#include <string>

#include "engine/core/event.h"

namespace lexiburst::level_bank {

// Which server environment the level tools talk to ("Production" or
// "Staging", the app settings' names), kept in the stored setting
// "last_selected_environment".
class EnvironmentStorage {
public:
    static constexpr const char* SettingKey = "last_selected_environment";

    EnvironmentStorage();

    const std::string& LastSelectedEnvironment() const { return _lastSelectedEnvironment; }
    bool IsStaging() const;

    // Switches to a known environment other than the current one, stores it
    // and raises EnvironmentChanged; anything else does nothing.
    void ChangeEnvironment(const std::string& environmentId);
    bool VerifyEnvironmentCorectness(const std::string& environmentId) const;

    engine::Event<> EnvironmentChanged;

private:
    std::string _lastSelectedEnvironment;
};

}  // namespace lexiburst::level_bank
