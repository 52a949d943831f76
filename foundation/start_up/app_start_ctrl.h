#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/reset_registry.h"
#include "engine/scene/behaviour.h"

namespace lexiburst {

// The display's refresh rate as the platform reports it: numerator /
// denominator hertz (60000 / 1001 is 59.94 Hz).
struct RefreshRateRatio {
    std::uint32_t numerator = 0;
    std::uint32_t denominator = 1;
};

// First component of the boot scene. When created it seeds the random
// generators from the general save, sets the frame rate to 999 and then to
// the display's refresh rate, and makes "." the decimal separator of every
// number conversion. Set its fields before the object is activated.
class AppStartCtrl : public engine::Behaviour {
public:
    bool overrideRandomSeed = false;
    std::int32_t seed = 0;

    // Where the refresh rate is read; the engine's screen unless a test or a
    // platform back-end says otherwise. May throw.
    static inline std::function<RefreshRateRatio()> refreshRateSource;

    void InitialiseRandomSeed();
    // Keeps every other convention of the current locale.
    static void SetCultureInfo();

protected:
    void Awake() override;

private:
    static int ReadRefreshRate();
    static std::string DeviceIdentifier();

    static inline const bool _reset = engine::ResetRegistry::Register([] { refreshRateSource = nullptr; });
};

}  // namespace lexiburst
