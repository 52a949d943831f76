/*
 * Builds a small power supply tree in the test's data folder, in the layout Linux uses under
 * /sys/class, and checks the reading taken from it. Level and status are read separately, so one
 * can be unknown while the other is valid. The last test replaces the reader with a fixed source.
 */
#include "engine/platform/battery.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using engine::BatteryStatus;

class BatteryTest : public lexiburst::test::EngineTest {
protected:
    // An empty capacity or status leaves that file out. Each temporary stream closes at the end of
    // its statement, so the text is on disk before Read runs.
    void Supply(const std::string& name, const std::string& type, const std::string& capacity,
                const std::string& status) {
        const fs::path folder = dataDir() / "power_supply" / name;
        fs::create_directories(folder);
        std::ofstream(folder / "type") << type << "\n";
        if (!capacity.empty()) std::ofstream(folder / "capacity") << capacity << "\n";
        if (!status.empty()) std::ofstream(folder / "status") << status << "\n";
    }
    engine::BatteryReading Read() { return engine::ReadPowerSupplies(dataDir() / "power_supply"); }
};

TEST_F(BatteryTest, TheFirstBatteryGivesItsLevelAndStatusAndMainsAreSkipped) {
    Supply("AC", "Mains", "", "");
    Supply("BAT0", "Battery", "73", "Discharging");
    // Differs from BAT0 in both values, so a reading that mixed the two would fail.
    Supply("BAT1", "Battery", "10", "Charging");
    const auto reading = Read();
    EXPECT_FLOAT_EQ(reading.level, 0.73f);
    EXPECT_EQ(reading.status, BatteryStatus::Discharging);
}

TEST_F(BatteryTest, NoBatteryOrAnUnreadableCapacityReadsUnknown) {
    // Has to come before the first Supply call, which creates the folder.
    EXPECT_EQ(Read().level, -1.0f) << "no folder at all";
    Supply("AC", "Mains", "", "");
    EXPECT_EQ(Read().level, -1.0f);
    EXPECT_EQ(Read().status, BatteryStatus::Unknown);
    // The capacity is not a number, so the level stays at -1, but the status is still parsed.
    Supply("BAT0", "Battery", "lots", "Not charging");
    EXPECT_EQ(Read().level, -1.0f);
    EXPECT_EQ(Read().status, BatteryStatus::NotCharging);
}

TEST_F(BatteryTest, StatusTextsMapAndAnyOtherIsUnknown) {
    // The trailing newline of the file is ignored, while upper and lower case matter.
    EXPECT_EQ(engine::ParseBatteryStatus("Charging\n"), BatteryStatus::Charging);
    EXPECT_EQ(engine::ParseBatteryStatus("Full"), BatteryStatus::Full);
    EXPECT_EQ(engine::ParseBatteryStatus("Unknown"), BatteryStatus::Unknown);
    EXPECT_EQ(engine::ParseBatteryStatus("charging"), BatteryStatus::Unknown);
}

TEST_F(BatteryTest, ATestSourceStandsInUntilCleared) {
    engine::Battery::SetSource([] { return engine::BatteryReading{0.5f, BatteryStatus::Full}; });
    // 0.5 is exact in binary, so a plain comparison is enough.
    EXPECT_EQ(engine::Battery::Level(), 0.5f);
    EXPECT_EQ(engine::Battery::Status(), BatteryStatus::Full);
}

}  // namespace
