#pragma once

#include <memory>

namespace bfn {

class IDeviceDisplay {
public:
    virtual ~IDeviceDisplay() = default;
    virtual int StatusBarHeightInPixels() const = 0;
    virtual float ScaleFactor() const = 0;
    virtual float NativeScaleFactor() const = 0;

    static std::unique_ptr<IDeviceDisplay> Create();
};

// Fixed answers for platforms without a display to ask.
class DeviceDisplay final : public IDeviceDisplay {
public:
    int StatusBarHeightInPixels() const override { return 0; }
    float ScaleFactor() const override { return 1.0f; }
    float NativeScaleFactor() const override { return 1.0f; }
};

// From the engine's screen density; a density of 0 gives scale factors of 0.
class AndroidDeviceDisplay final : public IDeviceDisplay {
public:
    static constexpr float BaselineDensity = 160.0f;

    int StatusBarHeightInPixels() const override { return 0; }
    float ScaleFactor() const override;
    float NativeScaleFactor() const override { return ScaleFactor(); }
};

}  // namespace bfn
