/*
 * Checks how the platform layer derives a device id from a machine id, reads a device model from a
 * file, and reports an installer name. The pure functions are fed fixed texts or a file in the
 * test's own data directory, so their results do not depend on the computer. One test does use the
 * real machine id and is skipped where there is none.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/platform_requests.h"
#include "tests/support/engine_test.h"

namespace {

using engine::PlatformRequests;

class DeviceIdentifierTest : public lexiburst::test::EngineTest {};

TEST_F(DeviceIdentifierTest, TheIdIsDerivedForTheVendorAndNeverTheMachineIdItself) {
    struct Case {
        const char* machineId;
        const char* expected;
    };
    // HMAC-SHA256 keyed by the machine id over "com.brightfen", as a version 4 UUID.
    const Case cases[] = {
        {"3d1219c7c4c5404aaa1f6d2a48adfda4", "78326a284d2247fabc86b170cfe3b96b"},
        {"3d1219c7c4c5404aaa1f6d2a48adfda4\n", "78326a284d2247fabc86b170cfe3b96b"},
        {"3D1219C7C4C5404AAA1F6D2A48ADFDA4", "78326a284d2247fabc86b170cfe3b96b"},
        {"not-hex-id", "56d694df4808479fa89a0dd7d1c7dc92"},
        {"", ""},
    };
    // The first three ids agree because a trailing newline and the case of the hex digits do not
    // matter. An id that is not hex still gets a derived value, and an empty one gives an empty
    // result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.machineId);
        EXPECT_EQ(PlatformRequests::AppSpecificId(c.machineId, PlatformRequests::VendorIdentifier), c.expected);
    }
    // The same machine gives another vendor another id, so the two cannot be matched by comparing
    // them.
    EXPECT_NE(PlatformRequests::AppSpecificId(cases[0].machineId, "com.other"), cases[0].expected);
}

TEST_F(DeviceIdentifierTest, ThisMachinesIdIsStableAndHidesItsMachineId) {
    std::string machineId;
    // A missing file leaves the string empty, which leads to the skip below. Reading with >> also
    // drops the line end.
    std::ifstream("/etc/machine-id") >> machineId;
    if (machineId.empty()) GTEST_SKIP() << "this machine has no /etc/machine-id";
    const std::string id = PlatformRequests::DeviceUniqueIdentifier();
    EXPECT_EQ(id, PlatformRequests::DeviceUniqueIdentifier());
    EXPECT_EQ(id, PlatformRequests::AppSpecificId(machineId, PlatformRequests::VendorIdentifier));
    EXPECT_NE(id, machineId);
    // A UUID has 128 bits, written here as 32 hex digits without dashes.
    EXPECT_EQ(id.size(), 32u);
}

}  // namespace

namespace {

class DeviceModelTest : public lexiburst::test::EngineTest {};

TEST_F(DeviceModelTest, TheModelIsTheFirmwaresProductNameElseLinux) {
    struct Case {
        const char* fileText;  // null: no file
        const char* model;
    };
    // Only the first line counts, and white space at both ends is cut, including the carriage
    // return in the second case. An empty result falls back to "Linux", just like a missing file.
    const Case cases[] = {
        {"ThinkPad X1 Carbon Gen 11\n", "ThinkPad X1 Carbon Gen 11"},
        {"  Standard PC (Q35 + ICH9, 2009) \r\nsecond line\n", "Standard PC (Q35 + ICH9, 2009)"},
        {"\n", "Linux"},
        {"", "Linux"},
        {nullptr, "Linux"},
    };
    const auto path = dataDir() / "product_name";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileText ? c.fileText : "<no file>");
        // Clears away the previous case's file, so that the null case really finds none.
        std::filesystem::remove(path);
        // The temporary stream closes at the end of the statement, so the text is written out
        // before it is read.
        if (c.fileText) std::ofstream(path) << c.fileText;
        EXPECT_EQ(PlatformRequests::ReadDeviceModel(path), c.model);
    }
}

TEST_F(DeviceModelTest, ModelAndInstallerAreSettableAndTheDesktopHasNoInstaller) {
    // Has to come before SetInstallerName, since it checks the value that holds when nobody has
    // set one.
    EXPECT_EQ(PlatformRequests::InstallerName(), std::nullopt);
    EXPECT_FALSE(PlatformRequests::DeviceModel().empty());
    PlatformRequests::SetDeviceModel("Pixel 8");
    PlatformRequests::SetInstallerName("com.android.vending");
    EXPECT_EQ(PlatformRequests::DeviceModel(), "Pixel 8");
    EXPECT_EQ(PlatformRequests::InstallerName(), "com.android.vending");
}

}  // namespace
