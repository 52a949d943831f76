/*
 * Runs the game's command-line parser on argument lists written out in each test and compares the
 * options, error texts and help text with fixed expectations. Most tests go through a helper that
 * puts the program name in front. The ad overlay tests keep the whole list themselves, so that
 * ParseAppOptions and engine::FindCommandLineArgument can be asked about the very same arguments.
 * A rejected list is reported through the error field of the returned options, not by an
 * exception.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_options.h"
#include "engine/platform/command_line_arguments.h"

namespace {

using lexiburst::app::AppOptions;
using lexiburst::app::AppUsage;
using lexiburst::app::ParseAppOptions;

AppOptions Parse(std::vector<std::string> args) {
    // The list is taken by value, so the caller's copy stays as it was: {"--frames", "200"}
    // reaches the parser as {"lexiburst", "--frames", "200"}.
    args.insert(args.begin(), "lexiburst");
    return ParseAppOptions(args);
}

TEST(AppOptionsTest, TheDocumentedOptionsAreRead) {
    // Both ways of giving a value are mixed here: --data-dir is joined to its value by an equals
    // sign, the others take the next argument. --headless has another option right behind it,
    // which it must not swallow, or the 200 frames would be lost. 432x768 is split into width 432
    // and height 768.
    const auto options = Parse({"--headless", "--frames", "200", "--data-dir=/tmp/d", "--script", "s.script",
                                "--screenshot", "shot.png", "--seed", "7", "--log-level", "info", "--window-size",
                                "432x768", "--bot"});
    EXPECT_EQ(options.error, "");
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.playerBot);
    EXPECT_EQ(options.frames, 200);
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.scriptFile, "s.script");
    EXPECT_EQ(options.screenshotFile, "shot.png");
    EXPECT_EQ(options.seed, 7);
    EXPECT_EQ(options.consoleLogLevel, engine::LogLevel::Info);
    EXPECT_EQ(options.windowWidth, 432);
    EXPECT_EQ(options.windowHeight, 768);
}

TEST(AppOptionsTest, TheConsoleShowsWarningsAndErrorsByDefault) {
    EXPECT_EQ(Parse({}).consoleLogLevel, engine::LogLevel::Warning);
}

// Messages are compared whole, so rewording one in the parser means changing its row here too.
TEST(AppOptionsTest, WhatIsNotUnderstoodIsAnErrorNamingItAndPointingAtHelp) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The size rows fail for different reasons: 0x768 is below the lower bound of 1, while 432 has
    // no height. The second of two links is the one refused. In the last row the escape byte must
    // come back as the visible characters \x1b, so that it cannot act on a terminal; the C++
    // escape ends before the bracket because that is not a hex digit.
    const Case cases[] = {
        {{"--frame", "200"}, "unknown option \"--frame\" (see --help)"},
        {{"-x"}, "unknown option \"-x\" (see --help)"},
        {{"board.txt"}, "unexpected argument \"board.txt\" (see --help)"},
        {{"lexiburst://a", "lexiburst://b"}, "unexpected argument \"lexiburst://b\" (see --help)"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames, not \"ten\""},
        {{"--frames"}, "--frames needs a whole number of frames, not \"\""},
        {{"--seed", "1.5"}, "--seed needs a whole number, not \"1.5\""},
        {{"--log-level", "loud"}, "--log-level needs info, warning or error, not \"loud\""},
        {{"--window-size", "0x768"}, "--window-size needs WIDTHxHEIGHT in pixels (1 to 8192), not \"0x768\""},
        {{"--window-size", "432"}, "--window-size needs WIDTHxHEIGHT in pixels (1 to 8192), not \"432\""},
        {{"--bfnloglevel"}, "--bfnloglevel needs a value"},
        {{"--adlogs"}, "--adlogs needs a value"},
        {{"--adoverlay_position"}, "--adoverlay_position needs a value"},
        {{"--qmvurl"}, "--qmvurl needs a value"},
        {{"--qmvurl", "ftp://x"}, "--qmvurl needs an http or https address, not \"ftp://x\""},
        {{"--bfnloglevel", "Loud"}, "--bfnloglevel needs Error, Warning, Info, Verbose or a level number, not \"Loud\""},
        {{"--bfnloglevel=debug"}, "--bfnloglevel needs Error, Warning, Info, Verbose or a level number, not \"debug\""},
        {{"--liveops-server", "ftp://x"}, "--liveops-server needs an http or https address, not \"ftp://x\""},
        {{"--liveops-server", "x"}, "--liveops-server needs an http or https address, not \"x\""},
        {{"--liveops-server"}, "--liveops-server needs an http or https address, not \"\""},
        {{"--script="}, "--script needs a file"},
        {{"--frme\x1b[2J"}, "unknown option \"--frme\\x1b[2J\" (see --help)"},
    };
    for (const Case& c : cases) {
        // front() needs at least one argument, so a row with an empty list cannot be added here.
        SCOPED_TRACE(c.args.front());
        EXPECT_EQ(Parse(c.args).error, c.error);
    }
}

TEST(AppOptionsTest, ThePlatformPlugInsOptionsAndOneLaunchLinkAreAccepted) {
    // The link stands between options, and --frames=5 after it must still be read, so a link does
    // not end the parsing.
    const auto options = Parse({"--bfnloglevel", "verbose", "lexiburst://level/3", "--frames=5", "--adlogs", "1",
                                "--qmvurl", "http://127.0.0.1:9/"});
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.launchLink, "lexiburst://level/3");
    EXPECT_EQ(options.frames, 5);
    // The game keeps no copy: the plug-ins read the arguments as given.
    EXPECT_EQ(engine::FindCommandLineArgument({"lexiburst", "--qmvurl", "http://127.0.0.1:9/"}, "qmvurl"),
              "http://127.0.0.1:9/");
    // Level names are matched in any mix of case, and a number may be negative when it is joined
    // by the equals sign.
    for (const char* level : {"Error", "warning", "INFO", "Verbose", "-1", "3"})
        EXPECT_EQ(Parse({std::string("--bfnloglevel=") + level}).error, "") << level;
}

TEST(AppOptionsTest, ABareAdOverlayFlagTakesNoOptionAsItsValueAndReachesThePlugInsEmpty) {
    const std::vector<std::string> args = {"lexiburst", "--adoverlay", "--data-dir", "D"};
    // Had --adoverlay taken --data-dir as its value, D would be left over as an unexpected
    // argument and dataDir would not be set.
    const auto options = ParseAppOptions(args);
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.dataDir, "D");
    // Comparing with a filled optional tells a flag given without a value from a flag that was not
    // given at all, which would be nullopt.
    EXPECT_EQ(engine::FindCommandLineArgument(args, "adoverlay"), std::optional<std::string>(""));
}

TEST(AppOptionsTest, TheAdOverlayOptionsAreAcceptedAsThePlugInsReadThem) {
    struct Case {
        std::vector<std::string> args;
        std::string overlay;  // what the plug-ins read for "adoverlay"
        std::optional<long long> frames;
    };
    // The fourth row shows that a plain word after the flag is its value and that reading goes on
    // behind it. In the last row the next option begins with the flag's own name, so the lookup
    // has to match whole names: centerright must not turn up as the value of adoverlay.
    const Case cases[] = {
        {{"--adoverlay"}, "", std::nullopt},
        {{"--adoverlay=1"}, "1", std::nullopt},
        {{"--adoverlay="}, "", std::nullopt},
        {{"--adoverlay", "1", "--frames", "5"}, "1", 5},
        {{"--adoverlay", "--adoverlay_position", "centerright", "--frames=5"}, "", 5},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "lexiburst");
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto options = ParseAppOptions(args);
        EXPECT_EQ(options.error, "");
        EXPECT_EQ(options.frames, c.frames);
        EXPECT_EQ(engine::FindCommandLineArgument(args, "adoverlay"), std::optional<std::string>(c.overlay));
    }
    EXPECT_EQ(Parse({"--adoverlay_position", "centerright"}).error, "");
}

TEST(AppOptionsTest, ALiveOpsServerIsAnHttpOrHttpsAddress) {
    // The address has to come back unchanged, with its port or path.
    for (const char* url : {"http://127.0.0.1:8080", "https://live.example/api"}) {
        const auto options = Parse({"--liveops-server", url});
        EXPECT_EQ(options.error, "") << url;
        EXPECT_EQ(options.liveOpsServer, url);
    }
}

TEST(AppOptionsTest, TheHelpListsEveryOptionAndThePassThroughOnes) {
    EXPECT_TRUE(Parse({"--help"}).showHelp);
    // Help texts start after 26 characters, but "--adoverlay_position POSITION" has 29, so the
    // last check expects a line break and 26 spaces before its help.
    const std::string usage = AppUsage();
    // These are substring searches. --adoverlay is therefore looked up with its placeholder, since
    // the bare name would also be found inside --adoverlay_position.
    for (const char* option : {"--headless", "--frames", "--data-dir", "--script", "--screenshot", "--seed",
                               "--window-size", "--log-level", "--liveops-server", "--bot", "--help", "--bfnloglevel",
                               "--adlogs", "--adoverlay [VALUE]", "--adoverlay_position POSITION", "--qmvurl",
                               "scheme://"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    // A name too long for the column puts its help below, where the others start.
    EXPECT_NE(usage.find("--adoverlay_position POSITION\n" + std::string(26, ' ') + "centerright"), std::string::npos);
}

}  // namespace
