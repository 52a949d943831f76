/*
 * Turns the platform's thermal codes into telemetry's states and names, and links the plug-in's
 * listener to an event that others subscribe to. A code travels from the plug-in through the
 * listener to the event unparsed; the subscriber calls ParseThermalState. ThermalStateHelper owns
 * the event and the proxy, while the listener holds the event only weakly.
 */
#include "sdk/analytics/telemetry/collectors/thermal_state_helper.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/platform_info.h"

namespace bfn {

ThermalState ParseThermalState(std::int32_t status) {
    switch (status) {
        case 0: return ThermalState::Nominal;
        case 1: return ThermalState::Fair;
        case 2: return ThermalState::Serious;
        case 3:
        case 4:
        case 5: return ThermalState::Critical;
        default: return ThermalState::Unknown;
    }
}

std::string ThermalStateName(ThermalState state) {
    switch (state) {
        case ThermalState::Nominal: return "Nominal";
        case ThermalState::Fair: return "Fair";
        case ThermalState::Serious: return "Serious";
        case ThermalState::Critical: return "Critical";
        case ThermalState::Unknown: break;
    }
    return "Unknown";
}

ThermalStatusAndroidProxy::ThermalStatusAndroidProxy(std::shared_ptr<ThermalStatusChanged> changed) {
    // The plug-in may hold the listener longer than this proxy lives: it
    // reaches the event only while someone still has it.
    std::weak_ptr<ThermalStatusChanged> target = changed;
    _listener = std::make_shared<engine::PluginObject>(ListenerClassName);
    _listener->Method("onThermalStatusChanged", [target](const engine::PluginArgs& args) -> engine::PluginValue {
        const auto* status = args.empty() ? nullptr : std::get_if<std::int32_t>(&args.front());
        if (!status) throw engine::PluginError("onThermalStatusChanged takes one int");
        // The lock keeps the event alive until Raise returns, even if its owner lets go of it
        // meanwhile.
        if (const auto changed = target.lock()) changed->Raise(*status);
        return {};
    });
}

ThermalStatusAndroidProxy::~ThermalStatusAndroidProxy() {
    try {
        // Removing the listener may throw, and an exception that leaves a destructor ends the
        // program.
        SetEnabled(false);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "[BFNSDK][Telemetry] ThermalStatus release error");
    }
}

void ThermalStatusAndroidProxy::SetEnabled(bool enable) {
    if (engine::PlatformInfo::androidApiLevel < MinimumApiLevel) return;
    if (!enable) {
        // The member gives up its object before the call, so even if the removal throws, the next
        // enabling creates a new one.
        engine::PluginObjectHandle object = std::move(_object);
        if (object) object.Call("removeStatusListener", _listener);
        return;
    }
    if (!_object) {
        CreateObject();
        RetrieveMethods();
    }
    _object.Call("addStatusListener", _listener);
}

void ThermalStatusAndroidProxy::CreateObject() {
    try {
        _object = engine::PlatformPlugins::NewObject(ClassName);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "[BFNSDK][Telemetry] ThermalStatus initialization error");
    }
}

void ThermalStatusAndroidProxy::RetrieveMethods() {
    static constexpr const char* kMethods[] = {"addStatusListener", "removeStatusListener", "getThermalStatus"};
    try {
        // Checked before the listener is added, so a plug-in that lacks a method fails here and
        // not at a later call by name.
        for (const char* method : kMethods) {
            if (!_object.HasMethod(method))
                throw engine::PluginError(std::string("plug-in method not found: ") + ClassName + "." + method);
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "[BFNSDK][Telemetry] ThermalStatus retrieving native methods error");
        // Dropping the object makes the next enabling create and check a new one instead of using
        // one that failed the check.
        _object.Release();
        _object = engine::PluginObjectHandle();
        throw;
    }
}

std::int32_t ThermalStatusAndroidProxy::GetThermalStatus() {
    // ParseThermalState turns this -1 into Unknown.
    if (!_object) return -1;
    return _object.Call<std::int32_t>("getThermalStatus");
}

// The event is declared before the proxy, so it exists when the proxy's constructor takes it and
// is still there while the proxy's destructor removes the listener.
ThermalStateHelper::ThermalStateHelper() : _changed(std::make_shared<ThermalStatusChanged>()), _proxy(_changed) {}

}  // namespace bfn
