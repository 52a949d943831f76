#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/advertising_id/advertising_id_constants.h"
#include "engine/core/time.h"
#include "sdk/analytics/sinks/host_analytics_proxy.h"
#include "sdk/core/data/data_source.h"
#include "tests/sdk/core/app_info/app_info_test_support.h"
#include "tests/sdk/core/settable_data_source.h"

// Test doubles of the host services behind the analytics proxy.
namespace analytics_sinks_test {

// App information with a version pair, a game-server token and an external
// id of the test's.
class FakeAppInfo final : public app_info_test::SettableAppInfo {
public:
    FakeAppInfo() {
        version = "1.2.0";
        previousVersion = "1.2.0";
    }
};

class FakeDevice final : public bfn::IDeviceInfoProvider {
public:
    float Dpi() const override { return 160; }
    int StatusBarHeightInPixels() const override { return 0; }
    int ScreenWidth() const override { return 1080; }
    int ScreenHeight() const override { return 1920; }
    float ScaleFactor() const override { return 1; }
    float NativeScaleFactor() const override { return 1; }
    std::string LanguageCode() const override { return "en"; }
    bfn::MemoryInfo MemoryInfo() const override { return {4096, 1024, true}; }
};

// A fixed instant, moved on by the engine's real time when asked to, so that
// waits measured through the proxy follow the manual clock.
class FixedClock final : public bfn::IDateTimeProvider {
public:
    engine::DateTime UtcNow() const override {
        const engine::DateTime start = engine::DateTime::FromUnixSeconds(1700000000) + offset;
        if (!followEngineTime) return start;
        return start + engine::DateTime::Ticks(static_cast<std::int64_t>(engine::Time::realtimeSinceStartup() * 1e7));
    }
    engine::DateTime::Ticks offset{0};
    bool followEngineTime = false;
};

template <typename T>
using FixedSource = sdk_test::SettableDataSource<T>;

}  // namespace analytics_sinks_test
