/*
 * Drives the logger factory, its shared settings, the static log facade and the command line
 * reader, and checks the results in the engine log that the fixture returns from log(). A test
 * usually takes the default factory, sets a level through Settings(), then looks at which handlers
 * a logger offers or which lines were written. Launch arguments and the recording plug-in are
 * registered before the first call to LoggerFactory::Default(), because the override tests expect
 * that call to act on them already.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/desktop_plugins.h"
#include "engine/platform/platform_plugins.h"
#include "sdk/core/logging/log.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/platform/command_line.h"
#include "tests/support/engine_test.h"

namespace analytics_a {
// Shares its bare name with the type in analytics_b, so a log prefix cannot tell the two apart and
// only the logger objects can.
struct Sink {};
}  // namespace analytics_a
namespace analytics_b {
struct Sink {};
}  // namespace analytics_b
namespace bfn_test {
struct FirebaseAnalyticsSink {};
}  // namespace bfn_test

namespace {

using engine::LogLevel;
using lexiburst::test::EngineTest;

class LoggingTest : public EngineTest {
protected:
    // Must run before the test's first LoggerFactory::Default() if the arguments are meant to
    // choose the level. Both "--name value" and "--name=value" are used by the tests.
    void GiveLaunchArguments(std::vector<std::string> args) {
        engine::PlatformPlugins::RegisterClass(bfn::CommandLine::PluginClassName,
                                               engine::DesktopPlugins::CommandLine(std::move(args)));
    }
    // A logging plug-in that remembers every level it was given.
    void RecordNativeLevels() {
        engine::PluginClass plugin;
        // The callback captures the fixture, so it may run only while the test object is alive. It
        // must be added before the plug-in is moved into the registry below.
        plugin.StaticMethod("setLogLevel", [this](const engine::PluginArgs& args) -> engine::PluginValue {
            // A call without arguments or with a value that is not a 32-bit integer throws here,
            // so a wrong call shape cannot pass as a recorded level.
            nativeLevels.push_back(std::get<std::int32_t>(args.at(0)));
            return std::monostate{};
        });
        engine::PlatformPlugins::RegisterClass("com.brightfen.logging.BFNLog", std::move(plugin));
    }
    // A handler is null while its level is off. The order is error, warning, info, verbose, so
    // level Info reads as {true, true, true, false}.
    static std::vector<bool> Offered(const bfn::ILogger<>& logger) {
        return {logger.Error() != nullptr, logger.Warning() != nullptr, logger.Info() != nullptr,
                logger.Verbose() != nullptr};
    }

    std::vector<std::int32_t> nativeLevels;
};

TEST_F(LoggingTest, FullPrefixes) {
    struct Case {
        bfn::LogTags tags;
        std::string type;
        std::string prefix;
    };
    // Empty and whitespace-only tags are dropped, the type goes in angle brackets, and the closing
    // space appears only when something precedes it: {"BFNSDK", "", "  ", "Data"} gives
    // "[BFNSDK][Data] ", while {" "} gives an empty string.
    const Case cases[] = {
        {{"BFNSDK", "DeepLinks"}, "", "[BFNSDK][DeepLinks] "},
        {{"BFNSDK", "Analytics"}, "FirebaseAnalyticsSink", "[BFNSDK][Analytics]<FirebaseAnalyticsSink> "},
        {{"BFNSDK", "", "  ", "Data"}, "", "[BFNSDK][Data] "},
        {{}, "Sink", "<Sink> "},
        {{}, "", ""},
        {{" "}, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(bfn::LoggerFactory::CreateFullPrefix(c.tags, c.type), c.prefix) << c.prefix;
}

TEST_F(LoggingTest, LoggersAreCachedPerPrefixAndBlankTagsGiveTheDefault) {
    auto factory = bfn::LoggerFactory::Default();
    EXPECT_EQ(factory->GetLogger(), factory->GetDefaultLogger());
    EXPECT_EQ(factory->GetLogger({"", " "}), factory->GetDefaultLogger());
    // Blank tags do not count towards the cached identity, so both calls must return the same
    // object.
    EXPECT_EQ(factory->GetLogger({"BFNSDK", "", "Data"}), factory->GetLogger({"BFNSDK", "Data"}));
    EXPECT_NE(factory->GetLogger({"BFNSDK", "Data"}), factory->GetLogger({"BFNSDK", "Http"}));
    EXPECT_EQ(bfn::LoggerFactory::Default(), factory);

    // Dereferencing Error() without a null check relies on the factory starting at level Error.
    factory->GetDefaultLogger()->Error()->Log("plain");
    factory->GetLogger({"BFNSDK", "", "Data"})->Error()->Log("tagged");
    EXPECT_EQ(log().Messages(LogLevel::Error), (std::vector<std::string>{"plain", "[BFNSDK][Data] tagged"}));
}

TEST_F(LoggingTest, HandlersFollowTheLevelAlsoOnEarlierLoggers) {
    auto factory = bfn::LoggerFactory::Default();
    // Fetched once, before the level changes, and never fetched again: the later checks prove that
    // an existing logger follows the factory's settings.
    const auto logger = factory->GetLogger({"BFNSDK", "Host"});
    EXPECT_EQ(factory->Settings().LogLevel(), bfn::LogLevel::Error);
    EXPECT_EQ(Offered(*logger), (std::vector<bool>{true, false, false, false}));

    factory->Settings().SetLogLevel(bfn::LogLevel::Info);
    EXPECT_EQ(Offered(*logger), (std::vector<bool>{true, true, true, false}));

    factory->Settings().SetLogLevel(bfn::LogLevel::Verbose);
    logger->Error()->Log("e");
    logger->Warning()->Log("w");
    logger->Info()->Log("i");
    logger->Verbose()->Log("v");
    EXPECT_EQ(log().Messages(LogLevel::Error), std::vector<std::string>{"[BFNSDK][Host] e"});
    EXPECT_EQ(log().Messages(LogLevel::Warning), std::vector<std::string>{"[BFNSDK][Host] w"});
    // Verbose lines arrive in the engine log at Info, after the "i" line, so both share one list.
    EXPECT_EQ(log().Messages(LogLevel::Info), (std::vector<std::string>{"[BFNSDK][Host] i", "[BFNSDK][Host] v"}));

    // A value below Error switches off even the error handler, which is how logging is silenced
    // completely.
    factory->Settings().SetLogLevel(static_cast<bfn::LogLevel>(-1));
    EXPECT_EQ(Offered(*logger), (std::vector<bool>{false, false, false, false}));
}

TEST_F(LoggingTest, TypedLoggersNameTheirTypeAndSameNamedTypesGetTheirOwn) {
    auto factory = bfn::LoggerFactory::Default();
    const auto sink = factory->GetLogger<bfn_test::FirebaseAnalyticsSink>({"BFNSDK", "Analytics"});
    EXPECT_EQ(sink, factory->GetLogger<bfn_test::FirebaseAnalyticsSink>({"BFNSDK", "Analytics"}));
    sink->Error()->Log("sent");

    const auto first = factory->GetLogger<analytics_a::Sink>({"BFNSDK"});
    const auto second = factory->GetLogger<analytics_b::Sink>({"BFNSDK"});
    // Compared as plain addresses, since the point is that the two loggers are distinct objects
    // although both print "<Sink>".
    EXPECT_NE(static_cast<const void*>(first.get()), static_cast<const void*>(second.get()));
    first->Error()->Log("a");
    second->Error()->Log("b");
    EXPECT_EQ(log().Messages(LogLevel::Error),
              (std::vector<std::string>{"[BFNSDK][Analytics]<FirebaseAnalyticsSink> sent", "[BFNSDK]<Sink> a",
                                        "[BFNSDK]<Sink> b"}));
}

TEST_F(LoggingTest, LaunchOverridePinsTheLevelAndTheNativeLevel) {
    GiveLaunchArguments({"lexiburst", "--bfnloglevel", "verbose"});
    RecordNativeLevels();
    auto factory = bfn::LoggerFactory::Default();
    EXPECT_EQ(log().Messages(LogLevel::Info),
              std::vector<std::string>{"[BFNSDK] Using --bfnloglevel override \"verbose\""});
    const auto logger = factory->GetLogger({"BFNSDK", "Ads"});

    // With the override in place this request changes nothing: the verbose handler is still
    // offered afterwards.
    factory->Settings().SetLogLevel(bfn::LogLevel::Error);
    EXPECT_EQ(Offered(*logger), (std::vector<bool>{true, true, true, true}));
    factory->Settings().SetLogLevel(bfn::LogLevel::Info);
    // One report comes from creating the factory and one from each SetLogLevel call. Each carries
    // 3, the pinned verbose level, and not the requested one.
    EXPECT_EQ(nativeLevels, (std::vector<std::int32_t>{3, 3, 3}));
    EXPECT_EQ(engine::PlatformPlugins::OpenHandleCount(), 0);
}

TEST_F(LoggingTest, OverrideTakesLevelNumbersAndAnyLetterCase) {
    GiveLaunchArguments({"--bfnloglevel=Warning"});
    EXPECT_EQ(bfn::LoggerFactory::Default()->Settings().LogLevel(), bfn::LogLevel::Warning);
    // Digits are read as the numeric level, so "2" is Info. Text that matches no level gives
    // nullopt and not a fallback level.
    EXPECT_EQ(bfn::ParseLogLevel("2"), bfn::LogLevel::Info);
    EXPECT_EQ(bfn::ParseLogLevel("VERBOSE"), bfn::LogLevel::Verbose);
    EXPECT_EQ(bfn::ParseLogLevel("loud"), std::nullopt);
}

TEST_F(LoggingTest, UnknownOverrideIsReportedOnceAndIgnored) {
    GiveLaunchArguments({"--bfnloglevel", "loud"});
    RecordNativeLevels();
    auto factory = bfn::LoggerFactory::Default();
    (void)factory->GetLogger({"BFNSDK", "Http"});
    (void)bfn::LoggerFactory::Default()->GetLogger({"BFNSDK", "Data"});
    // Two Default() calls and two loggers still produce a single notice. It is written at Info
    // although the factory's own level stays at Error.
    EXPECT_EQ(log().Messages(LogLevel::Info), std::vector<std::string>{"[BFNSDK] Unknown --bfnloglevel argument \"loud\""});
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
    EXPECT_EQ(factory->Settings().LogLevel(), bfn::LogLevel::Error);
    EXPECT_EQ(nativeLevels, std::vector<std::int32_t>{0});
}

TEST_F(LoggingTest, WithoutPlugInsTheFactoryStartsQuietlyAtError) {
    auto factory = bfn::LoggerFactory::Default();
    EXPECT_EQ(factory->Settings().LogLevel(), bfn::LogLevel::Error);
    // No plug-in is registered in this test, and their absence must leave no trace in the log.
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(LoggingTest, FacadeLogsThroughTheDefaultLoggerWhenTheLevelIsOn) {
    bfn::Log::Info("[Ads] hidden");
    bfn::Log::Error("[Ads] shown");
    bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info);
    bfn::Log::Info("[Ads] now shown");
    bfn::Log::Verbose("[Ads] still hidden");
    EXPECT_EQ(log().Messages(LogLevel::Error), std::vector<std::string>{"[Ads] shown"});
    EXPECT_EQ(log().Messages(LogLevel::Info), std::vector<std::string>{"[Ads] now shown"});

    // Replaces the logger behind the facade. The warning below passes because level Info, set
    // earlier on the same factory, still holds.
    bfn::Log::SetLogger(bfn::LoggerFactory::Default()->GetLogger({"X"}));
    bfn::Log::Warning("w");
    EXPECT_EQ(log().Messages(LogLevel::Warning), std::vector<std::string>{"[X] w"});
}

TEST_F(LoggingTest, CommandLineReadsThroughThePlugIn) {
    // Without a registered plug-in the read throws. Once there is one, an absent argument gives
    // nullopt and a flag without a value gives an empty string, so callers can tell these cases
    // apart.
    EXPECT_THROW(bfn::CommandLine::Get("adlogs"), engine::PluginError);
    GiveLaunchArguments({"--adlogs", "on", "--adoverlay"});
    EXPECT_EQ(bfn::CommandLine::Get("adlogs"), "on");
    EXPECT_EQ(bfn::CommandLine::Get("adoverlay"), "");
    EXPECT_EQ(bfn::CommandLine::Get("qmvurl"), std::nullopt);
    EXPECT_EQ(engine::PlatformPlugins::OpenHandleCount(), 0);
}

}  // namespace
