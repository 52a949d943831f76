#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/command_line_arguments.h"
#include "engine/platform/desktop_plugins.h"
#include "engine/platform/platform_plugins.h"
#include "engine/platform/system_memory.h"
#include "tests/support/engine_test.h"

namespace {

using engine::PlatformPlugins;

// The names the app registers them under (app/desktop_plugins.cpp).
constexpr const char* CommandLineClass = "com.brightfen.commandline.CommandLine";
constexpr const char* LoggingClass = "com.brightfen.logging.BFNLog";
constexpr const char* MemoryClass = "com.brightfen.MemoryPlugin";

// The class handle is a temporary that ends with the statement, so repeated calls leave none open.
// An absent option gives nullopt, which is distinct from an empty value.
std::optional<std::string> Get(const char* name) {
    return PlatformPlugins::FindClass(CommandLineClass).CallStatic<std::optional<std::string>>("get", name);
}

TEST(DesktopPluginsTest, TheCommandLinePluginReadsBothArgumentForms) {
    PlatformPlugins::RegisterClass(
        CommandLineClass, engine::DesktopPlugins::CommandLine({"lexiburst", "--bfnloglevel", "verbose", "--adlogs=1",
                                                               "--adoverlay", "--qmvurl", "http://x", "--", "--late", "1"}));
    EXPECT_EQ(Get("bfnloglevel"), "verbose");
    EXPECT_EQ(Get("adlogs"), "1");
    EXPECT_EQ(Get("adoverlay"), "") << "a flag without a value is present and empty";
    EXPECT_EQ(Get("qmvurl"), "http://x");
    EXPECT_EQ(Get("late"), std::nullopt) << "nothing after a bare --";
    EXPECT_EQ(Get("missing"), std::nullopt);
    EXPECT_EQ(PlatformPlugins::OpenHandleCount(), 0);
}

TEST(DesktopPluginsTest, ArgumentParsingEdgeCases) {
    using Args = std::vector<std::string>;
    // As in Get, nullopt stands for an absent option and "" for one without a value.
    struct Case {
        Args args;
        const char* name;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {{"--level", "1", "--level=2"}, "level", "2"},     // the later one counts
        {{"--level"}, "level", ""},                        // last, without value
        {{"--level", "--other", "x"}, "level", ""},        // followed by another option
        {{"--level", "-3"}, "level", "-3"},                // a single dash is a value
        {{"--levels=4"}, "level", std::nullopt},           // only the whole name matches
        {{"-level", "5"}, "level", std::nullopt},          // one dash is not an option
        {{"--level=", "x"}, "level", ""},                  // "=" with nothing after it
        {{"--Level", "6"}, "level", std::nullopt},         // names are exact
    };
    for (const auto& c : cases) EXPECT_EQ(engine::FindCommandLineArgument(c.args, c.name), c.value) << c.args.front();
}

TEST(DesktopPluginsTest, TheLoggingPluginAcceptsTheLevelAndDoesNothing) {
    PlatformPlugins::RegisterClass(LoggingClass, engine::DesktopPlugins::NativeLogLevel());
    auto logging = PlatformPlugins::FindClass(LoggingClass);
    logging.CallStatic("setLogLevel", 3);
    // The text "3" is not converted to a number; a wrong argument type is an error at the call.
    EXPECT_THROW(logging.CallStatic("setLogLevel", "3"), engine::PluginError);
}

// Uses the engine fixture for its data folder, where the test writes its own meminfo.
class DesktopMemoryTest : public lexiburst::test::EngineTest {};

TEST_F(DesktopMemoryTest, TheMemoryPluginReportsTheKernelsFigures) {
    const auto path = dataDir() / "meminfo";
    // 1500000 of 16000000 is about 9.4 percent, which counts as low. MemFree has a different
    // figure, so taking it for the available memory would fail.
    std::ofstream(path) << "MemTotal:       16000000 kB\nMemFree:         1000000 kB\nMemAvailable:    1500000 kB\n";
    PlatformPlugins::RegisterClass(MemoryClass, engine::DesktopPlugins::Memory(path));
    {
        auto memory = PlatformPlugins::FindClass(MemoryClass);
        auto info = memory.CallStatic<engine::PluginObjectHandle>("getMemoryInfo");
        // The kernel's kB is 1024 bytes, and the plugin reports bytes.
        EXPECT_EQ(info.Get<std::int64_t>("totalMem"), 16000000LL * 1024);
        EXPECT_EQ(info.Get<std::int64_t>("availMem"), 1500000LL * 1024);
        EXPECT_TRUE(info.Get<bool>("lowMemory")) << "less than a tenth is available";
    }
    // Registering the name again replaces the earlier plugin. The missing file is no error at this
    // point, but it is one when the figures are asked for.
    PlatformPlugins::RegisterClass(MemoryClass, engine::DesktopPlugins::Memory(dataDir() / "absent"));
    EXPECT_THROW(PlatformPlugins::FindClass(MemoryClass).CallStatic<engine::PluginObjectHandle>("getMemoryInfo"),
                 engine::PluginError);
    EXPECT_EQ(PlatformPlugins::OpenHandleCount(), 0);
}

TEST(SystemMemoryTest, ParsesMemInfoAndRefusesIncompleteText) {
    const auto figures = engine::ParseMemInfo("MemTotal: 2048 kB\nMemAvailable: 1024 kB\n");
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->totalBytes, 2048 * 1024);
    EXPECT_EQ(figures->availableBytes, 1024 * 1024);
    // Half of the memory is available, far above the tenth that counts as low.
    EXPECT_FALSE(figures->isLow);
    // Both figures are required, and each must be a number; otherwise there is no result at all.
    EXPECT_FALSE(engine::ParseMemInfo("MemTotal: 2048 kB\n"));
    EXPECT_FALSE(engine::ParseMemInfo("MemTotal: lots kB\nMemAvailable: 1 kB\n"));
    // The real figures vary by machine, so just their relation can be checked.
    const auto real = engine::ReadSystemMemory();
    ASSERT_TRUE(real) << "this machine's kernel publishes /proc/meminfo";
    EXPECT_GT(real->totalBytes, 0);
    EXPECT_LE(real->availableBytes, real->totalBytes);
}

}  // namespace
