/*
 * Checks how a list of apps is read from a JSON resource and how the apps are then looked up
 * through the plug-in. The fixture registers a fake check method that knows a single bundle id and
 * records its calls, and a helper points the resource root at a folder with a chosen text. A test
 * picks the text first, then asks for the installed apps and compares the result, the recorded
 * calls and the log.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/platform_plugins.h"
#include "engine/resources/resources.h"
#include "host_bridge/game_server/identity/cross_promotion_data_provider.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/support/engine_test.h"

namespace {

using engine::LogLevel;
using engine::PlatformPlugins;
using engine::PluginArgs;
using engine::PluginValue;
using lexiburst::AndroidCrossPromotionDataProvider;
using lexiburst::CrossPromotionDataProvider;

class CrossPromotionDataProviderTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // The line logged for an app is a verbose one, so the test that counts those lines needs
        // this level.
        factory.Settings().SetLogLevel(bfn::LogLevel::Verbose);
        engine::PluginClass plugin;
        plugin.StaticMethod("check", [this](const PluginArgs& args) -> PluginValue {
            // Keeps the whole argument list, not just the id, so a test can show that nothing else
            // is passed along.
            checked.push_back(args);
            return std::get<std::string>(args.at(0)) == "com.brightfen.known";
        });
        PlatformPlugins::RegisterClass(AndroidCrossPromotionDataProvider::PluginClassName, std::move(plugin));
    }

    // Resources from a folder of the test's, holding "CrossPromoApps" with
    // this text, or none.
    void UseResource(const std::optional<std::string>& text) {
        const auto root = dataDir() / "resources";
        std::filesystem::create_directories(root);
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the root is switched. With no text the folder exists but the file does not.
        if (text) std::ofstream(root / "CrossPromoApps.json") << *text;
        engine::Resources::SetRoot(root);
    }

    std::vector<std::string> InstalledOnAndroid() {
        engine::Application::platform = engine::RuntimePlatform::Android;
        // Builds a new provider on each call, so nothing a provider read in an earlier loop round
        // can carry over to the next. The platform stays Android for the rest of the test.
        return CrossPromotionDataProvider::Create(factory, nullptr)->GetInstalledApps();
    }

    bfn::LoggerFactory factory;
    std::vector<PluginArgs> checked;
};

TEST_F(CrossPromotionDataProviderTest, NoAppsToAskAboutGiveNone) {
    // A missing file, blank text, an empty list and a JSON null all mean that there are no apps.
    // None of them is an error, and the log is not cleared between rounds, so the count after the
    // loop covers them all.
    const std::optional<std::string> texts[] = {std::nullopt, "", "  \n", "[]", "null"};
    for (const auto& text : texts) {
        UseResource(text);
        EXPECT_EQ(InstalledOnAndroid(), CrossPromotionDataProvider::None) << text.value_or("<missing>");
        EXPECT_TRUE(checked.empty());
        // Without this, a missing-file case placed later in the list would find the file of the
        // round before it.
        std::filesystem::remove_all(dataDir() / "resources");
    }
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

TEST_F(CrossPromotionDataProviderTest, ThePackagedListIsEmpty) {
    // UseResource is not called here, so the text comes from the root that was already in place.
    EXPECT_EQ(engine::Resources::LoadText(CrossPromotionDataProvider::AppsResourceName), "[]\n");
    EXPECT_TRUE(InstalledOnAndroid().empty());
}

TEST_F(CrossPromotionDataProviderTest, EachAppIsAskedByBundleIdAndLoggedWithItsAnswer) {
    UseResource(R"([{"bundle_id": "com.brightfen.known", "url_scheme": "known"},
                    {"bundle_id": "com.brightfen.absent", "url_scheme": "absent"}])");
    EXPECT_EQ(InstalledOnAndroid(), std::vector<std::string>{"com.brightfen.known"});
    ASSERT_EQ(checked.size(), 2u);
    EXPECT_EQ(checked[1], (PluginArgs{std::string("com.brightfen.absent")})) << "the bundle id only";
    // Verbose lines reach the engine's info channel behind the logger's prefix.
    const auto lines = log().Messages(LogLevel::Info);
    const std::string expected[] = {"> com.brightfen.known (known) is installed: True",
                                    "> com.brightfen.absent (absent) is installed: False"};
    // Guards the indexing below and also shows that nothing else was logged at info level.
    ASSERT_EQ(lines.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // What stands between the angle brackets is not compared: the prefix ends with the opening
        // one and the expected text starts with the closing one.
        EXPECT_TRUE(lines[i].starts_with("[BFNSDK][GameServer]<")) << lines[i];
        EXPECT_TRUE(lines[i].ends_with(expected[i])) << lines[i];
    }
    EXPECT_EQ(PlatformPlugins::OpenHandleCount(), 0);
}

TEST_F(CrossPromotionDataProviderTest, OffAndroidEveryAppIsAbsentWithoutAskingThePlugIn) {
    UseResource(R"([{"bundle_id": "com.brightfen.known", "url_scheme": "known"}])");
    // The platform is left as the base fixture has it, since InstalledOnAndroid is the helper that
    // switches to Android.
    const auto provider = CrossPromotionDataProvider::Create(factory, nullptr);
    EXPECT_TRUE(provider->GetInstalledApps().empty());
    // The list is still read in full; being absent is an answer about installation, not about the
    // list.
    EXPECT_EQ(provider->GetApps().size(), 1u);
    EXPECT_TRUE(checked.empty());
}

TEST_F(CrossPromotionDataProviderTest, AResourceThatIsNotAListOfAppsLogsOneErrorAndGivesNone) {
    // In order: an object in place of the list, a number as bundle id, a list that is cut off, and
    // a null entry.
    const char* texts[] = {R"({"bundle_id": "com.brightfen.known"})", "[{\"bundle_id\": 7}]", "[1, 2", "[null]"};
    for (const char* text : texts) {
        // Starts the count afresh, so the single error expected below belongs to this text alone.
        log().Clear();
        UseResource(std::string(text));
        EXPECT_TRUE(InstalledOnAndroid().empty()) << text;
        EXPECT_EQ(log().Count(LogLevel::Error), 1u) << text;
        EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "The resource CrossPromoApps is not a list of apps")) << text;
        EXPECT_TRUE(checked.empty()) << text;
        std::filesystem::remove_all(dataDir() / "resources");
    }
}

}  // namespace
