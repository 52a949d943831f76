/*
 * Gathers display, locale and memory facts behind one interface. The implementation caches nothing
 * itself: density and screen size come from the engine, and the other answers from three shared
 * providers, whose exceptions pass through to the caller.
 */
#pragma once

#include <memory>
#include <string>

#include "sdk/core/device/device_display.h"
#include "sdk/core/device/language_code_provider.h"
#include "sdk/core/device/memory_info_provider.h"

namespace bfn {

// Facts about the device, each read anew on every call.
class IDeviceInfoProvider {
public:
    virtual ~IDeviceInfoProvider() = default;
    virtual float Dpi() const = 0;
    virtual int StatusBarHeightInPixels() const = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual float ScaleFactor() const = 0;
    virtual float NativeScaleFactor() const = 0;
    virtual std::string LanguageCode() const = 0;
    // The `bfn::` is needed because inside the class the method's name hides the struct of the
    // same name.
    virtual bfn::MemoryInfo MemoryInfo() const = 0;
};

class DeviceInfoProvider final : public IDeviceInfoProvider {
public:
    DeviceInfoProvider(std::shared_ptr<IDeviceDisplay> deviceDisplay,
                       std::shared_ptr<ILanguageCodeProvider> languageCodeProvider,
                       std::shared_ptr<IMemoryInfoProvider> memoryInfoProvider);

    float Dpi() const override;
    int StatusBarHeightInPixels() const override { return _deviceDisplay->StatusBarHeightInPixels(); }
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    float ScaleFactor() const override { return _deviceDisplay->ScaleFactor(); }
    float NativeScaleFactor() const override { return _deviceDisplay->NativeScaleFactor(); }
    std::string LanguageCode() const override { return _languageCodeProvider->LanguageCode(); }
    // Throws when the Android memory provider's plug-in fails, whereas the Android language
    // provider falls back to a default.
    bfn::MemoryInfo MemoryInfo() const override { return _memoryInfoProvider->GetMemoryInfo(); }

private:
    // The three pointers are not null once construction has succeeded.
    std::shared_ptr<IDeviceDisplay> _deviceDisplay;
    std::shared_ptr<ILanguageCodeProvider> _languageCodeProvider;
    std::shared_ptr<IMemoryInfoProvider> _memoryInfoProvider;
};

}  // namespace bfn
