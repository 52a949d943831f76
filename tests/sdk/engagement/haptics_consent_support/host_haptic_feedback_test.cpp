/*
 * Covers the host side of haptics: the stored on/off setting, the loggers handed to the haptics
 * code, and the composer that builds and publishes the device. The setting lives in a small JSON
 * file below the persistent data path and falls back to enabled when no readable file exists. The
 * composer creates its device without publishing it; Initialize puts it into the static
 * HapticFeedback::Instance, which HapticFeedbackSource forwards to. Code using the source before
 * that point gets no effect and a null builder.
 */
#include "sdk/engagement/haptics_consent_support/host_haptic_feedback.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "sdk/core/data/persistent_data_source.h"
#include "sdk/engagement/haptics/android_feedback.h"
#include "sdk/engagement/haptics/android_native_wrapper.h"
#include "sdk/engagement/haptics_consent_support/haptic_feedback_composer.h"
#include "tests/support/engine_test.h"
#include "tests/support/scripted_haptic_plugin.h"

namespace bfn {
namespace {

using lexiburst::test::TestEnvironment;

class HostHapticFeedbackProxyTest : public ::testing::Test {
protected:
    // Info is switched on because the proxy hands out a null logger for a level that is off.
    HostHapticFeedbackProxyTest() { factory.Settings().SetLogLevel(LogLevel::Info); }

    std::filesystem::path File() const {
        return engine::Storage::PersistentDataPath() / HapticFeedbackConstants::HapticFeedbackDataPath();
    }
    void WriteFile(const std::string& text) const {
        std::filesystem::create_directories(File().parent_path());
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before a proxy reads it.
        std::ofstream(File()) << text;
    }
    // Builds a new data source over the same path each time, so a second proxy sees what a
    // restarted program would.
    std::shared_ptr<HostHapticFeedbackProxy> MakeProxy() {
        return std::make_shared<HostHapticFeedbackProxy>(
            factory, std::make_shared<PersistentDataSource<HostHapticFeedbackData>>(
                         HapticFeedbackConstants::HapticFeedbackDataPath(), HapticFeedbackConstants::DefaultHapticFeedbackData()));
    }
    std::size_t Errors() const { return TestEnvironment::Log().Count(engine::LogLevel::Error); }

    LoggerFactory factory;
};

// Reading the default must not create the file; it appears once SetData is called. A second proxy
// then reads false, which shows that the value came from disk and not from the first proxy's
// memory.
TEST_F(HostHapticFeedbackProxyTest, AFirstRunIsEnabledAndSwitchingOffWritesTheOneKey) {
    EXPECT_EQ(HapticFeedbackConstants::HapticFeedbackDataPath(), "HapticFeedback/HapticFeedbackData.json");
    auto proxy = MakeProxy();
    ASSERT_TRUE(proxy->GetData());
    EXPECT_TRUE(proxy->GetData()->HapticFeedbackEnabled());
    EXPECT_FALSE(std::filesystem::exists(File())) << "reading writes nothing";
    EXPECT_EQ(Errors(), 0u);

    auto data = proxy->GetData();
    data->SetHapticFeedbackEnabled(false);
    proxy->SetData(data);
    std::ifstream in(File());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(nlohmann::json::parse(text.str()), nlohmann::json::parse(R"({"haptic_feedback_enabled": false})"));
    EXPECT_FALSE(MakeProxy()->GetData()->HapticFeedbackEnabled()) << "read back on the next run";
}

// A valid object without the key reads as disabled, not as the enabled default, and logs no error.
// Text that does not parse, including an empty file, gives the default and one error.
TEST_F(HostHapticFeedbackProxyTest, StoredFilesReadAsTheirContentOrTheDefault) {
    struct Case {
        const char* text;
        bool enabled;
        bool error;
    } cases[] = {
        {R"({"haptic_feedback_enabled": true})", true, false},
        {R"({"haptic_feedback_enabled": false})", false, false},
        {"{}", false, false},
        {"{not json", true, true},
        {"", true, true},
    };
    for (const auto& c : cases) {
        // The error count is per case, so earlier errors must be cleared first.
        TestEnvironment::Log().Clear();
        WriteFile(c.text);
        const auto proxy = MakeProxy();
        EXPECT_EQ(proxy->GetData()->HapticFeedbackEnabled(), c.enabled) << c.text;
        EXPECT_EQ(Errors(), c.error ? 1u : 0u) << c.text;
        if (c.error) {
            EXPECT_TRUE(TestEnvironment::Log().ContainsSubstring(
                engine::LogLevel::Error, "Failed to load haptic feedback data from storage. Error code: "))
                << c.text;
        }
    }
}

TEST_F(HostHapticFeedbackProxyTest, LoggersFollowTheLevelAndNoProbeLineIsFormattedWithInfoOff) {
    auto proxy = MakeProxy();
    EXPECT_NE(proxy->InfoLogger(), nullptr);
    factory.Settings().SetLogLevel(LogLevel::Warning);
    // A null logger tells the caller to skip building the line altogether.
    EXPECT_EQ(proxy->InfoLogger(), nullptr);
    EXPECT_NE(proxy->WarningLogger(), nullptr);
    EXPECT_NE(proxy->ErrorLogger(), nullptr);

    auto plugin = std::make_shared<lexiburst::test::ScriptedHapticPlugin::State>();
    lexiburst::test::ScriptedHapticPlugin::Register(plugin);
    // Clears earlier lines so that the check below sees what this Create call logs.
    TestEnvironment::Log().Clear();
    HapticFeedbackFactory::Create(proxy);
    EXPECT_FALSE(TestEnvironment::Log().ContainsSubstring(engine::LogLevel::Info, "[BFNSDK][Haptic]"));
    factory.Settings().SetLogLevel(LogLevel::Info);
    // The same probe with Info back on does log, so the silence above came from the level and not
    // from a probe that stopped early.
    HapticFeedbackFactory::Create(proxy);
    EXPECT_TRUE(TestEnvironment::Log().ContainsSubstring(engine::LogLevel::Info, "[BFNSDK][Haptic] Device is trusted"));
}

// Asking for the device twice gives the same one, and neither asking nor constructing publishes
// it. As Instance is static, the null check also relies on no device being left over when the test
// starts. Nothing here writes the settings folder either.
TEST(HapticFeedbackComposerTest, TheDesktopHelperGivesOneUnsupportedDevicePublishedOnInitialize) {
    engine::PlatformPlugins::RegisterClass(AndroidNativeWrapper::PluginClassName, DesktopHapticPlugin::VersionedHapticHelper());
    HapticFeedbackComposer composer(*LoggerFactory::Default(), {"Google"});
    EXPECT_EQ(composer.ValidManufacturers(), std::vector<std::string>{"Google"});
    const auto device = composer.HapticFeedback();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(composer.HapticFeedback(), device);
    EXPECT_TRUE(std::dynamic_pointer_cast<NoFeedback>(device));
    EXPECT_FALSE(device->IsHapticSupported());
    EXPECT_EQ(HapticFeedback::Instance, nullptr);
    composer.Initialize();
    EXPECT_EQ(HapticFeedback::Instance, device);
    EXPECT_FALSE(std::filesystem::exists(engine::Storage::PersistentDataPath() / "HapticFeedback"));
}

TEST(HapticFeedbackSourceTest, ForwardsToThePublishedFeedbackAndIsSilentBefore) {
    auto plugin = std::make_shared<lexiburst::test::ScriptedHapticPlugin::State>();
    lexiburst::test::ScriptedHapticPlugin::Register(plugin);
    HapticFeedbackSource source;
    source.TriggerSelection();
    source.StopAll();
    // Callers that chain onto the builder must allow for null until a composer has been
    // initialized.
    EXPECT_EQ(source.BuildNewShape(), nullptr);

    HapticFeedbackComposer composer(*LoggerFactory::Default(), {});
    // Drops whatever was recorded while the composer was set up, so that the lists below hold the
    // calls of the source.
    plugin->calls.clear();
    source.TriggerSuccess();
    EXPECT_TRUE(plugin->calls.empty()) << "nothing is published before Initialize";
    composer.Initialize();
    source.TriggerImpactHeavy();
    source.StopAll();
    ASSERT_NE(source.BuildNewShape(), nullptr);
    std::vector<std::string> expected{"trigger", "stopVibrating"};
    // Building a shape adds no plug-in call; it would take Register or a trigger to reach the
    // plug-in.
    EXPECT_EQ(plugin->Methods(), expected);
    EXPECT_EQ(plugin->calls[0].number, 3);
}

}  // namespace
}  // namespace bfn
