/*
 * Builds the revenue pipeline that the tests in this folder share, with a manual clock, settable
 * configurations and a capturing sink around the real processors. An impression enters under the
 * ads categories, where two postprocessors turn it into revenue and threshold events. Those carry
 * "TimeFramed", so a preprocessor can drop them before they reach the sink. Running totals live in
 * a JSON file, which is what survives a restart. A test sets stored settings first, then calls
 * Start, then sends impressions.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/math/decimal.h"
#include "engine/storage/storage.h"
#include "engine/text/date_time.h"
#include "sdk/ads/core/analytics_helper.h"
#include "sdk/ads/core/revenue/client_ad_revenue_tracker.h"
#include "sdk/ads/core/revenue/revenue_threshold_tracker.h"
#include "sdk/ads/core/revenue/time_framed_events_preprocessor.h"
#include "sdk/analytics/pipeline/analytics.h"
#include "sdk/analytics/pipeline/analytics_logger.h"
#include "sdk/core/data/persistent_data_source.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/analytics/pipeline/analytics_test_support.h"
#include "tests/sdk/analytics/pipeline/session_test_support.h"
#include "tests/sdk/core/app_info/app_info_test_support.h"
#include "tests/support/engine_test.h"
#include "tests/sdk/core/settable_data_source.h"

namespace revenue_test {

template <typename T>
using SettableConfigSource = sdk_test::SettableDataSource<T>;

// The time frame is counted from this install date, so tests can place the clock before or after
// its end.
class InstalledAppInfo final : public app_info_test::SettableAppInfo {
public:
    engine::DateTime InstallDate() const override { return installDate; }
    engine::DateTime installDate;
};

// Amounts are given as text so that they become exact decimals. Each must be a valid number,
// because the parse result is dereferenced unchecked.
inline std::shared_ptr<bfn::RevenueThresholdConfig> ThresholdConfig(const std::string& threshold,
                                                                    std::optional<std::vector<std::string>> steps = {}) {
    auto config = std::make_shared<bfn::RevenueThresholdConfig>();
    config->Threshold = *engine::Decimal::Parse(threshold);
    if (steps) {
        // Creates the list even when `steps` is empty, which keeps "no steps given" distinct from
        // "an empty list given".
        config->ThresholdSteps.emplace();
        for (const auto& step : *steps) config->ThresholdSteps->push_back(*engine::Decimal::Parse(step));
    }
    return config;
}

inline std::shared_ptr<bfn::TimeFrameConfig> TimeFrame(int hours) {
    auto config = std::make_shared<bfn::TimeFrameConfig>();
    config->TimeFrameInHours = hours;
    return config;
}

// The three processors on a real pipeline as the ads composer wires them,
// with every "Global" event reaching `sink`.
class RevenueTest : public lexiburst::test::EngineTest {
protected:
    // The default logger factory is shared by the whole process, so the level raised here has to
    // be put back in TearDown, or later tests would run with it.
    void SetUp() override { bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Verbose); }
    void TearDown() override { bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info); }

    // Builds the pipeline; `Restart` builds it again over the same files.
    void Start() {
        analytics = analytics_test::MakeAnalytics(std::make_shared<analytics_test::FakeProxy>());
        // Each start gets a new sink, so after Restart only events of the new run are seen. Clock,
        // app info and configuration sources carry over.
        sink = std::make_shared<session_test::CapturingSink>();
        analytics->AddSinks({sink}, {"Global"});
        // DefaultData runs right here, and it reads the older stored settings. A test that wants
        // them taken over must write them before Start.
        dataSource = std::make_shared<bfn::PersistentDataSource<bfn::RevenueThresholdData>>(
            "AdsEvents/RevenueThresholdData.json", bfn::RevenueThresholdConstants::DefaultData());
        auto timeFrame = std::make_shared<bfn::TimeFramedEventsPreprocessor>(
            clock, appInfo, timeFrameSource,
            bfn::AnalyticsLoggerFactoryExtensions::GetAnalyticsLogger(*bfn::LoggerFactory::Default()));
        analytics->AddPreprocessors({timeFrame}, {"TimeFramed"});
        // Both trackers listen to "Ads" and send their own events back into the same pipeline,
        // which is why they hold `analytics`.
        analytics->AddPostprocessors({std::make_shared<bfn::ClientAdRevenueTracker>(analytics),
                                      std::make_shared<bfn::RevenueThresholdTracker>(analytics, thresholdSource, dataSource)},
                                     {"Ads"});
        // Init comes last, once the sink and all processors are attached.
        analytics->Init();
    }
    void Restart() { Start(); }

    // An impression as the ad units send it: the ad's information, then the
    // main provider's name, under the ads events' categories.
    void Impression(const std::string& name, double revenue, const std::string& network = "dummy-network") {
        bfn::AdInfo info;
        info.AdUnitId = "unit-1";
        info.NetworkName = network;
        info.CreativeId = "creative";
        info.Revenue = revenue;
        auto payload = bfn::AnalyticsHelper::SetAdInfoAnalyticsPayload(nullptr, info);
        payload->Set("mediation", std::string("Dummy"));
        bfn::AnalyticsExtensions::SendAdEvent(*analytics, name, payload);
    }
    void Interstitial(double revenue) { Impression("Ad_Impression_Interstitial", revenue); }

    // The sink's events of that name, in order.
    std::vector<bfn::AnalyticsEventProxy> Delivered(const std::string& name) const {
        // Returns copies, so a result stays valid after the sink is cleared.
        std::vector<bfn::AnalyticsEventProxy> out;
        for (const auto& event : sink->events)
            if (event.Name == name) out.push_back(event);
        return out;
    }
    // Reads the pipeline's event counter, which also counts events that are dropped before the
    // sink. The totals outlast a single test, so compare a value from before with one from after.
    int Counted(const std::string& name) {
        std::int32_t count = 0;
        analytics->EventCounter()->TryGetEventCount(name, count);
        return count;
    }
    // Valid only after Start, which creates `dataSource`. The same holds for DataFile.
    std::shared_ptr<bfn::RevenueThresholdData> Saved() { return dataSource->Load().Result; }
    std::filesystem::path DataFile() const { return dataSource->Path(); }

    // Declared ahead of `appInfo`, whose initializer reads `clock.now`; members are initialized in
    // the order of declaration.
    session_test::ManualUtcClock clock;
    std::shared_ptr<InstalledAppInfo> appInfo = [this] {
        auto info = std::make_shared<InstalledAppInfo>();
        // Installing at the clock's current time makes the app's age zero at the start of each
        // test.
        info->installDate = clock.now;
        return info;
    }();
    // Delivered by default: a day's frame.
    std::shared_ptr<SettableConfigSource<bfn::TimeFrameConfig>> timeFrameSource = [] {
        auto source = std::make_shared<SettableConfigSource<bfn::TimeFrameConfig>>();
        source->record = TimeFrame(24);
        return source;
    }();
    // Has no record until a test sets one, so by default there is neither a threshold nor a
    // ladder.
    std::shared_ptr<SettableConfigSource<bfn::RevenueThresholdConfig>> thresholdSource =
        std::make_shared<SettableConfigSource<bfn::RevenueThresholdConfig>>();
    std::shared_ptr<bfn::Analytics> analytics;
    std::shared_ptr<session_test::CapturingSink> sink;
    std::shared_ptr<bfn::PersistentDataSource<bfn::RevenueThresholdData>> dataSource;
};

}  // namespace revenue_test
