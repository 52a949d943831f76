#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/platform/platform_plugins.h"

namespace bfn {

// The device's heat as telemetry names it.
enum class ThermalState : std::int32_t { Unknown = -1, Nominal = 0, Fair = 1, Serious = 2, Critical = 3 };

// The platform's thermal status codes: 0 Nominal, 1 Fair, 2 Serious, 3 to 5
// Critical, anything else Unknown.
ThermalState ParseThermalState(std::int32_t status);
// "Nominal", "Fair", "Serious", "Critical" or "Unknown".
std::string ThermalStateName(ThermalState state);

using ThermalStatusChanged = engine::ThreadSafeEvent<std::int32_t>;

// The phone's thermal-status plug-in, which calls the app's listener with
// each new status, possibly on a thread of its own. Below API level 29 (and
// so everywhere off Android, where the level reads 0) it does nothing.
class ThermalStatusAndroidProxy {
public:
    static constexpr const char* ClassName = "com.brightfen.telemetry.AndroidThermalStatus";
    static constexpr const char* ListenerClassName = "com.brightfen.telemetry.ThermalStatusListener";
    static constexpr int MinimumApiLevel = 29;

    // Raised with the plug-in's code from whatever thread the plug-in calls on.
    explicit ThermalStatusAndroidProxy(std::shared_ptr<ThermalStatusChanged> changed);
    ~ThermalStatusAndroidProxy();
    ThermalStatusAndroidProxy(const ThermalStatusAndroidProxy&) = delete;
    ThermalStatusAndroidProxy& operator=(const ThermalStatusAndroidProxy&) = delete;

    // Enabling makes the object if there is none, looks its methods up (a
    // failed look-up is logged and thrown again) and adds the listener;
    // disabling removes the listener and lets the object go.
    void SetEnabled(bool enable);
    // The plug-in's current status; -1 without an object.
    std::int32_t GetThermalStatus();
    bool HasObject() const { return static_cast<bool>(_object); }

private:
    void CreateObject();
    void RetrieveMethods();

    engine::PluginObjectPtr _listener;
    engine::PluginObjectHandle _object;
};

class ThermalStateHelper {
public:
    ThermalStateHelper();

    void SetEnabled(bool enable) { _proxy.SetEnabled(enable); }
    // Not what the collector reads: it follows the changes.
    std::int32_t GetThermalState() { return _proxy.GetThermalStatus(); }

    // The callback may run on the plug-in's thread.
    engine::NewSubscription SubscribeToChanges(std::function<void(std::int32_t status)> callback) {
        return _changed->Add(std::move(callback));
    }
    void UnsubscribeToChanges(engine::EventToken token) { _changed->Remove(token); }

private:
    std::shared_ptr<ThermalStatusChanged> _changed;
    ThermalStatusAndroidProxy _proxy;
};

}  // namespace bfn
