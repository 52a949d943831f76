/*
 * Makes the Android display the default and derives its scale from the density: 320 dpi / 160
 * gives 2.0.
 */
#include "sdk/core/device/device_display.h"

#include "engine/core/application.h"

namespace bfn {

std::unique_ptr<IDeviceDisplay> IDeviceDisplay::Create() { return std::make_unique<AndroidDeviceDisplay>(); }

float AndroidDeviceDisplay::ScaleFactor() const { return engine::Screen::dpi / BaselineDensity; }

}  // namespace bfn
