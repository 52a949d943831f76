/*
 * Checks the UTC time a provider reports in its two modes: following the system clock, or running
 * on from a configured instant by game time. Tests write the settings file before constructing a
 * provider and then step frames of known length, so the expected times are exact.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/serialization/json_serializer.h"
#include "tests/sdk/core/sdk_test_records.h"
#include "tests/support/engine_test.h"

namespace {

using engine::DateTime;

class DateTimeProviderTest : public lexiburst::test::EngineTest {
protected:
    std::filesystem::path SettingsFile() { return dataDir() / "AppInfo" / "DateTimeSettings.json"; }
    const DateTime D = DateTime(2030, 6, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
};

TEST_F(DateTimeProviderTest, SettingsRecordKeys) {
    bfn::DateTimeSettings settings;
    settings.isOverrideEnabled = true;
    settings.dateTimeOverride = D;
    EXPECT_EQ(bfn::JsonSerializer().ToText(settings, false),
              R"({"is_override_enabled":true,"date_time_override":"2030-06-01T12:00:00Z"})");
    EXPECT_EQ(bfn::DateTimeProviderConstants::DateTimeSettingsDataPath, "AppInfo/DateTimeSettings.json");
}

TEST_F(DateTimeProviderTest, WithoutSettingsFollowsTheSystemClock) {
    StepFrame(1.0);
    bfn::SystemDateTimeProvider provider;
    // The provider's reading is bracketed by two clock readings, so no tolerance has to be
    // guessed.
    const DateTime before = DateTime::UtcNow();
    const DateTime now = provider.UtcNow();
    const DateTime after = DateTime::UtcNow();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    EXPECT_FALSE(provider.Settings().isOverrideEnabled);
}

TEST_F(DateTimeProviderTest, SavedOverrideRunsOnWithGameTimeAndStopsAtTimeScaleZero) {
    sdk_test::WriteBytes(SettingsFile(), R"({"is_override_enabled": true, "date_time_override": "2030-06-01T12:00:00Z"})");
    bfn::SystemDateTimeProvider provider;
    // Ninety frames of one second move 12:00:00 to 12:01:30.
    StepFrames(90, 1.0);
    EXPECT_EQ(provider.UtcNow(), D.AddSeconds(90));

    // At time scale zero the ten further frames add no game time, so both the date and the elapsed
    // seconds stay at 90.
    engine::Time::timeScale = 0.0f;
    StepFrames(10, 1.0);
    EXPECT_EQ(provider.UtcNow(), D.AddSeconds(90));
    EXPECT_DOUBLE_EQ(provider.ElapsedSecondsSinceStartup(), 90.0);
}

TEST_F(DateTimeProviderTest, UpdatedSettingsCountFromNowAndAreNotSaved) {
    sdk_test::WriteBytes(SettingsFile(), R"({"is_override_enabled": false})");
    const std::string onDisk = sdk_test::ReadBytes(SettingsFile());
    bfn::SystemDateTimeProvider provider;
    StepFrames(5, 1.0);
    // Five seconds have already run, yet the result below is D plus 10 and not D plus 15: the new
    // override counts from the moment it is set.
    provider.UpdateDateTimeSettings(true, D);
    StepFrames(10, 1.0);
    EXPECT_EQ(provider.UtcNow(), D.AddSeconds(10));
    EXPECT_EQ(sdk_test::ReadBytes(SettingsFile()), onDisk);
}

TEST_F(DateTimeProviderTest, BrokenOrNullSettingsGiveTheDefaults) {
    // The first text fails to parse, while "null" is valid JSON that holds no record. Both must
    // end in default settings.
    for (const std::string text : {"{ broken", "null"}) {
        sdk_test::WriteBytes(SettingsFile(), text);
        bfn::SystemDateTimeProvider provider;
        EXPECT_FALSE(provider.Settings().isOverrideEnabled) << text;
        EXPECT_EQ(provider.Settings().dateTimeOverride, DateTime::MinValue()) << text;
    }
}

}  // namespace
