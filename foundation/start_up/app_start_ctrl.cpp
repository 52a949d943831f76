#include "foundation/start_up/app_start_ctrl.h"

#include <clocale>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/platform_requests.h"
#include "foundation/start_up/app_state.h"
#include "foundation/start_up/general_progression_service.h"

namespace lexiburst {

namespace {

// Numbers with "." between the whole and the fraction, and no digit
// grouping: with a grouping locale's separator kept, 1234.5 would print as
// "1.234.5".
class PointDecimalNumpunct : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return '.'; }
    std::string do_grouping() const override { return ""; }
};

}  // namespace

void AppStartCtrl::Awake() {
    InitialiseRandomSeed();
    engine::Application::targetFrameRate = 999;
    const int nativeRateVal = ReadRefreshRate();
    if (nativeRateVal > 0) engine::Application::targetFrameRate = nativeRateVal;
    engine::Log::Info("[AppStartCtrl][LX-587] -> nativeRateVal: " + std::to_string(nativeRateVal) +
                      ", targetFrameRate: " + std::to_string(engine::Application::targetFrameRate));
    SetCultureInfo();
}

void AppStartCtrl::InitialiseRandomSeed() {
    try {
        // The save is read and written as in any run; an override changes
        // only the draws, so a seeded check still goes through the saves.
        auto& service = GeneralProgressionService::ProgressionService();
        const auto& data = service.ProgressionData();
        if (overrideRandomSeed) {
            data->seedSessionModifier =
                static_cast<std::int32_t>(static_cast<std::uint32_t>(data->seedSessionModifier) + 1u);
            service.ForceSave();
            AppState::SetRandomSeed(seed, seed);
            return;
        }
        if (data->randomSeed) {
            const std::int32_t modifier = data->seedSessionModifier;
            data->seedSessionModifier =
                static_cast<std::int32_t>(static_cast<std::uint32_t>(data->seedSessionModifier) + 1u);
            service.ForceSave();
            const std::int32_t stored = *data->randomSeed;
            AppState::SetRandomSeed(
                stored, static_cast<std::int32_t>(static_cast<std::uint32_t>(stored) + static_cast<std::uint32_t>(modifier)));
            return;
        }
        const std::int32_t start = engine::Random::Range(std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max());
        data->randomSeed = start;
        data->seedSessionModifier = 1;
        service.ForceSave();
        AppState::SetRandomSeed(start, start);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[AppStartCtrl][InitialiseRandomSeed] -> ") + e.what());
        throw;
    }
}

int AppStartCtrl::ReadRefreshRate() {
    try {
        RefreshRateRatio ratio;
        if (refreshRateSource) {
            ratio = refreshRateSource();
        } else if (engine::Screen::refreshRate > 0) {
            ratio = {static_cast<std::uint32_t>(engine::Screen::refreshRate), 1};
        }
        if (ratio.denominator == 0) return 0;
        const double hertz = static_cast<double>(ratio.numerator) / static_cast<double>(ratio.denominator);
        return hertz >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                              : static_cast<int>(hertz);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[AppStartCtrl][RefreshRate] -> ") + e.what());
        return 0;
    }
}

void AppStartCtrl::SetCultureInfo() {
    std::locale::global(std::locale(std::locale(), new PointDecimalNumpunct));
    // The C library's number formatting follows its own locale setting.
    std::setlocale(LC_NUMERIC, "C");
}

std::string AppStartCtrl::DeviceIdentifier() {
    // Derived for our vendor; kept out of the Info log all the same, where
    // anyone with the device's log would read it.
    return engine::PlatformRequests::DeviceUniqueIdentifier();
}

}  // namespace lexiburst
