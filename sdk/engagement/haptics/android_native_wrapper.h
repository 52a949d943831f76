#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/platform_plugins.h"
#include "sdk/engagement/haptics/haptic_type.h"

namespace bfn {

// A shape as the Java plug-in plays it: timings in milliseconds and, for
// builders with real amplitudes, one amplitude (0-255) per timing.
struct AndroidShapeContainer {
    std::vector<std::int64_t> Timings;
    std::vector<std::int32_t> Amplitudes;
    void Reset() {
        Timings.clear();
        Amplitudes.clear();
    }
};

class IAndroidNativeWrapper {
public:
    virtual ~IAndroidNativeWrapper() = default;
    virtual bool IsHapticSupported() = 0;
    virtual bool IsAmplitudeSupported() = 0;
    virtual std::string Manufacturer() = 0;
    virtual int ApiLevel() = 0;
    virtual int RegisterShape(const AndroidShapeContainer& shape) = 0;
    virtual void Trigger(HapticType type) = 0;
    virtual void TriggerShape(int shapeId) = 0;
    virtual void TriggerRaw(const AndroidShapeContainer& shape) = 0;
    virtual void StopVibrating() = 0;
};

// The publisher's Java haptics helper: made once by its static "newInstance",
// its nine methods looked up once and then called by id. Capabilities are
// asked anew on every read. Errors of the bridge reach the caller.
class AndroidNativeWrapper final : public IAndroidNativeWrapper {
public:
    static constexpr const char* PluginClassName = "com.brightfen.VersionedHapticHelper";

    AndroidNativeWrapper();

    bool IsHapticSupported() override;
    bool IsAmplitudeSupported() override;
    std::string Manufacturer() override;
    int ApiLevel() override;
    int RegisterShape(const AndroidShapeContainer& shape) override;
    void Trigger(HapticType type) override;
    void TriggerShape(int shapeId) override;
    void TriggerRaw(const AndroidShapeContainer& shape) override;
    void StopVibrating() override;

private:
    engine::PluginObjectHandle _helper;
    engine::PluginMethodId _hasVibrator, _hasAmplitudeControl, _getManufacturer, _getApiLevel, _trigger, _triggerShape,
        _triggerRaw, _registerShape, _stopVibrating;
};

// The desktop's stand-in for the Java helper: a device without a vibrator.
// The app registers it under AndroidNativeWrapper::PluginClassName.
struct DesktopHapticPlugin {
    static engine::PluginClass VersionedHapticHelper();
};

}  // namespace bfn
