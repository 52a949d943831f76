/*
 * Checks the three providers once, at construction, and answers the screen queries straight from
 * the engine's Screen values.
 */
#include "sdk/core/device/device_info_provider.h"

#include <stdexcept>

#include "engine/core/application.h"

namespace bfn {

DeviceInfoProvider::DeviceInfoProvider(std::shared_ptr<IDeviceDisplay> deviceDisplay,
                                       std::shared_ptr<ILanguageCodeProvider> languageCodeProvider,
                                       std::shared_ptr<IMemoryInfoProvider> memoryInfoProvider)
    : _deviceDisplay(std::move(deviceDisplay)),
      _languageCodeProvider(std::move(languageCodeProvider)),
      _memoryInfoProvider(std::move(memoryInfoProvider)) {
    // Tests the members, since the parameters have been moved from and are empty by now. The
    // forwarding methods rely on this check and dereference the providers without one of their
    // own.
    if (!_deviceDisplay || !_languageCodeProvider || !_memoryInfoProvider)
        throw std::invalid_argument("DeviceInfoProvider needs a display, a language code and a memory provider");
}

float DeviceInfoProvider::Dpi() const { return engine::Screen::dpi; }
int DeviceInfoProvider::ScreenWidth() const { return engine::Screen::width; }
int DeviceInfoProvider::ScreenHeight() const { return engine::Screen::height; }

}  // namespace bfn
