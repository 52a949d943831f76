/*
 * Connects the haptics interface to the Java helper object and supplies a desktop object that
 * answers the same calls. The constructor obtains the helper and resolves its method ids; after
 * that each member is one bridge call that converts arguments and results. A registered shape is
 * played by the id that RegisterShape returned, while TriggerRaw sends its arrays directly and
 * yields no id.
 */
#include "sdk/engagement/haptics/android_native_wrapper.h"

#include <memory>
#include <optional>

namespace bfn {

// Resolving every id here lets a missing method show up at construction rather than at the first
// vibration.
AndroidNativeWrapper::AndroidNativeWrapper() {
    auto helperClass = engine::PlatformPlugins::FindClass(PluginClassName);
    _helper = helperClass.CallStatic<engine::PluginObjectHandle>("newInstance");
    // Must come before the lookups below, which need a live object.
    if (!_helper) throw engine::PluginError(std::string(PluginClassName) + ".newInstance gave null");
    _hasVibrator = _helper.GetMethodId("hasVibrator");
    _hasAmplitudeControl = _helper.GetMethodId("hasAmplitudeControl");
    _getManufacturer = _helper.GetMethodId("getManufacturer");
    _getApiLevel = _helper.GetMethodId("getApiLevel");
    _trigger = _helper.GetMethodId("trigger");
    _triggerShape = _helper.GetMethodId("triggerShape");
    _triggerRaw = _helper.GetMethodId("triggerRaw");
    _registerShape = _helper.GetMethodId("registerShape");
    _stopVibrating = _helper.GetMethodId("stopVibrating");
}

bool AndroidNativeWrapper::IsHapticSupported() { return _helper.CallById<bool>(_hasVibrator); }
bool AndroidNativeWrapper::IsAmplitudeSupported() { return _helper.CallById<bool>(_hasAmplitudeControl); }
// The helper may give no name; value_or turns that into a plain string, so callers need no null
// case.
std::string AndroidNativeWrapper::Manufacturer() {
    return _helper.CallById<std::optional<std::string>>(_getManufacturer).value_or("");
}
int AndroidNativeWrapper::ApiLevel() { return _helper.CallById<std::int32_t>(_getApiLevel); }
// The element types matter to the bridge: timings travel as 64-bit values, amplitudes as 32-bit
// ones.
int AndroidNativeWrapper::RegisterShape(const AndroidShapeContainer& shape) {
    return _helper.CallById<std::int32_t>(_registerShape, engine::PluginLongArray(shape.Timings),
                                          engine::PluginIntArray(shape.Amplitudes));
}
// The enumerator's number crosses the bridge, so ImpactHeavy arrives as 3. Renumbering HapticType
// would change what the plug-in is asked to play.
void AndroidNativeWrapper::Trigger(HapticType type) { _helper.CallById(_trigger, static_cast<std::int32_t>(type)); }
void AndroidNativeWrapper::TriggerShape(int shapeId) { _helper.CallById(_triggerShape, static_cast<std::int32_t>(shapeId)); }
void AndroidNativeWrapper::TriggerRaw(const AndroidShapeContainer& shape) {
    _helper.CallById(_triggerRaw, engine::PluginLongArray(shape.Timings), engine::PluginIntArray(shape.Amplitudes));
}
void AndroidNativeWrapper::StopVibrating() { _helper.CallById(_stopVibrating); }

engine::PluginClass DesktopHapticPlugin::VersionedHapticHelper() {
    engine::PluginClass helper;
    helper.StaticMethod("newInstance", [](const engine::PluginArgs&) -> engine::PluginValue {
        auto object = std::make_shared<engine::PluginObject>(AndroidNativeWrapper::PluginClassName);
        const auto nothing = [](const engine::PluginArgs&) -> engine::PluginValue { return std::monostate{}; };
        const auto no = [](const engine::PluginArgs&) -> engine::PluginValue { return false; };
        // The names must match those looked up by AndroidNativeWrapper's constructor, and the
        // result types those its calls ask for, which is why the numbers are wrapped in
        // std::int32_t. With no vibrator to register with, registerShape answers -1.
        object->Method("hasVibrator", no)
            .Method("hasAmplitudeControl", no)
            .Method("getManufacturer", [](const engine::PluginArgs&) -> engine::PluginValue { return std::string(); })
            .Method("getApiLevel", [](const engine::PluginArgs&) -> engine::PluginValue { return std::int32_t{0}; })
            .Method("trigger", nothing)
            .Method("triggerShape", nothing)
            .Method("triggerRaw", nothing)
            .Method("registerShape", [](const engine::PluginArgs&) -> engine::PluginValue { return std::int32_t{-1}; })
            .Method("stopVibrating", nothing);
        return object;
    });
    return helper;
}

}  // namespace bfn
