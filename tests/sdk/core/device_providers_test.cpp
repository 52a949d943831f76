/*
 * Checks the providers that report display, language, memory, startup time, operating system and
 * build number. The tests set engine statics such as the screen density or register a fake or
 * desktop plug-in class under the name the Android provider looks up, then query the provider made
 * by its Create function. Several tests end by checking that no plug-in handle stays open.
 * Providers differ when the plug-in is absent: language falls back to a default, while memory and
 * startup time throw.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/desktop_plugins.h"
#include "engine/platform/platform_plugins.h"
#include "sdk/core/device/desktop_device_plugins.h"
#include "sdk/core/device/device_info_provider.h"
#include "sdk/core/device/operating_system_provider.h"
#include "sdk/core/device/startup_time_provider.h"
#include "sdk/core/platform/build_number_provider.h"
#include "tests/support/engine_test.h"

namespace {

using engine::LogLevel;
using engine::PlatformPlugins;

class DeviceProvidersTest : public lexiburst::test::EngineTest {};

TEST_F(DeviceProvidersTest, DisplayScalesByTheBaselineDensity) {
    const auto display = bfn::IDeviceDisplay::Create();
    engine::Screen::dpi = 480.0f;
    // The baseline is 160 dots per inch, so 480 / 160 gives 3.
    EXPECT_FLOAT_EQ(display->ScaleFactor(), 3.0f);
    EXPECT_FLOAT_EQ(display->NativeScaleFactor(), 3.0f);
    // A density of zero gives a scale of zero, not the 1 that the plain DeviceDisplay reports
    // below, so callers that divide by the scale have to expect it.
    engine::Screen::dpi = 0.0f;
    EXPECT_FLOAT_EQ(display->ScaleFactor(), 0.0f);
    EXPECT_FLOAT_EQ(display->NativeScaleFactor(), 0.0f);
    EXPECT_EQ(display->StatusBarHeightInPixels(), 0);
    EXPECT_FLOAT_EQ(bfn::DeviceDisplay().ScaleFactor(), 1.0f);
}

TEST_F(DeviceProvidersTest, MissingLanguagePlugInGivesTheDefaultAndOneError) {
    EXPECT_EQ(bfn::ILanguageCodeProvider::Create()->LanguageCode(), "en-US");
    EXPECT_EQ(log().Count(LogLevel::Exception), 1u);
    // The failed lookup must release its handles too, not only the successful path.
    EXPECT_EQ(PlatformPlugins::OpenHandleCount(), 0);
}

TEST_F(DeviceProvidersTest, LanguageComesFromThePlugIn) {
    PlatformPlugins::RegisterClass(bfn::AndroidLanguageCodeProvider::PluginClassName, bfn::DesktopDevicePlugins::LanguageCode());
    const std::string code = bfn::ILanguageCodeProvider::Create()->LanguageCode();
    EXPECT_FALSE(code.empty());
    // The result is a language tag, which separates its parts with '-', whereas a locale name uses
    // '_'.
    EXPECT_EQ(code.find('_'), std::string::npos);
    EXPECT_EQ(PlatformPlugins::OpenHandleCount(), 0);

    // The encoding after '.' and the modifier after '@' are cut off and '_' becomes '-'. The "C"
    // locale and an empty name carry no language, so both give the default.
    EXPECT_EQ(bfn::LanguageTagFromLocaleName("en_US.UTF-8"), "en-US");
    EXPECT_EQ(bfn::LanguageTagFromLocaleName("de_DE@euro"), "de-DE");
    EXPECT_EQ(bfn::LanguageTagFromLocaleName("fr"), "fr");
    EXPECT_EQ(bfn::LanguageTagFromLocaleName("C.UTF-8"), "en-US");
    EXPECT_EQ(bfn::LanguageTagFromLocaleName(""), "en-US");
}

TEST_F(DeviceProvidersTest, MemoryFiguresFromThePlugIn) {
    engine::PluginClass plugin;
    plugin.StaticMethod("getMemoryInfo", [](const engine::PluginArgs&) -> engine::PluginValue {
        auto info = std::make_shared<engine::PluginObject>("MemoryInfo");
        // Byte counts become megabytes by rounding down: 3 * 1048576 + 5 bytes give 3, and 1048575
        // bytes, one short of a megabyte, give 0.
        info->Field("totalMem", engine::PluginValue(std::int64_t{3 * 1048576 + 5}))
            .Field("availMem", engine::PluginValue(std::int64_t{1048575}))
            .Field("lowMemory", engine::PluginValue(true));
        return info;
    });
    PlatformPlugins::RegisterClass(bfn::AndroidMemoryInfoProvider::PluginClassName, std::move(plugin));
    const bfn::MemoryInfo info = bfn::IMemoryInfoProvider::Create()->GetMemoryInfo();
    EXPECT_EQ(info.TotalMemoryMb(), 3);
    EXPECT_EQ(info.AvailableMemoryMb(), 0);
    EXPECT_TRUE(info.IsLowMemory);
    EXPECT_EQ(PlatformPlugins::OpenHandleCount(), 0);

    PlatformPlugins::UnregisterClass(bfn::AndroidMemoryInfoProvider::PluginClassName);
    // Without the plug-in the Android provider throws instead of returning zeros; only the plain
    // MemoryInfoProvider answers with an empty record.
    EXPECT_THROW(bfn::IMemoryInfoProvider::Create()->GetMemoryInfo(), engine::PluginError);
    EXPECT_EQ(bfn::MemoryInfoProvider().GetMemoryInfo().TotalMemory, 0);
}

TEST_F(DeviceProvidersTest, DeviceInfoReadsEverythingAnew) {
    PlatformPlugins::RegisterClass(bfn::AndroidMemoryInfoProvider::PluginClassName, engine::DesktopPlugins::Memory());
    bfn::DeviceInfoProvider device(bfn::IDeviceDisplay::Create(), std::make_shared<bfn::LanguageCodeProvider>(),
                                   bfn::IMemoryInfoProvider::Create());
    // The screen values are set after the provider was built, and the density changes again below,
    // so a value cached at construction or at first use would fail here: 320 / 160 gives 2, then
    // 160 / 160 gives 1.
    engine::Screen::width = 720;
    engine::Screen::height = 1280;
    engine::Screen::dpi = 320.0f;
    EXPECT_EQ(device.ScreenWidth(), 720);
    EXPECT_EQ(device.ScreenHeight(), 1280);
    EXPECT_FLOAT_EQ(device.Dpi(), 320.0f);
    EXPECT_FLOAT_EQ(device.ScaleFactor(), 2.0f);
    engine::Screen::dpi = 160.0f;
    EXPECT_FLOAT_EQ(device.ScaleFactor(), 1.0f);
    EXPECT_EQ(device.LanguageCode(), "en-US");
    EXPECT_GT(device.MemoryInfo().TotalMemory, 0);
}

TEST_F(DeviceProvidersTest, StartupTimesFromThePlugIn) {
    EXPECT_THROW(bfn::IStartupTimeProvider::Create()->GetTimeSinceManualStartupMs(), engine::PluginError);
    PlatformPlugins::RegisterClass(bfn::AndroidStartupTimeProvider::PluginClassName, bfn::DesktopDevicePlugins::StartupTime());
    const auto provider = bfn::IStartupTimeProvider::Create();
    // Read first, so that time passing between the two calls can only raise the process figure.
    // That figure also starts earlier, so it may not be the smaller one.
    const std::int64_t sinceInit = provider->GetTimeSinceManualStartupMs();
    EXPECT_GE(sinceInit, 0);
    EXPECT_GE(provider->GetTimeSinceProcessLaunchMs(), sinceInit);
    EXPECT_EQ(PlatformPlugins::OpenHandleCount(), 0);
}

TEST_F(DeviceProvidersTest, OperatingSystemProviders) {
    const std::string os = bfn::IOperatingSystemProvider::Create()->OperatingSystem();
    EXPECT_FALSE(os.empty());
    EXPECT_EQ(bfn::AmazonOperatingSystemProvider().OperatingSystem(), "Amazon " + os);
    // This provider gives a fixed text whatever the host is, while OtherEditor puts its prefix
    // before the host's own name.
    EXPECT_EQ(bfn::EditorOperatingSystemProvider().OperatingSystem(), "Editor Android OS 6");
    EXPECT_EQ(bfn::EditorOperatingSystemProvider::OtherEditor(), "Editor " + os);
}

TEST_F(DeviceProvidersTest, BuildNumberIsTheVersionCodeOnThePhoneAndEmptyOnTheDesktop) {
    EXPECT_EQ(bfn::BuildNumberProvider::BuildNumber(), "");  // the desktop asks nobody
    // The reset separates the desktop half from the phone half. It comes before the platform and
    // plug-in setup so that it cannot undo them.
    engine::ResetRegistry::ResetAll();
    engine::Application::platform = engine::RuntimePlatform::Android;
    auto packageInfo = std::make_shared<engine::PluginObject>("android.content.pm.PackageInfo");
    packageInfo->Field("versionCode", engine::PluginValue(std::int32_t{1234}));
    auto packageManager = std::make_shared<engine::PluginObject>("android.content.pm.PackageManager");
    std::string askedFor;
    // Last call of the faked chain: currentActivity gives the activity, getPackageManager the
    // manager, and getPackageInfo the object whose versionCode is 1234. The arguments are noted in
    // askedFor, which is captured by reference and so must outlive the query.
    packageManager->Method("getPackageInfo", [&, packageInfo](const engine::PluginArgs& args) -> engine::PluginValue {
        askedFor = std::get<std::string>(args.at(0)) + "/" + std::to_string(std::get<std::int32_t>(args.at(1)));
        return packageInfo;
    });
    auto activity = std::make_shared<engine::PluginObject>("android.app.Activity");
    activity->Method("getPackageManager", [packageManager](const engine::PluginArgs&) -> engine::PluginValue {
        return packageManager;
    });
    engine::PluginClass player;
    player.StaticField("currentActivity", engine::PluginValue(activity));
    PlatformPlugins::RegisterClass(bfn::AndroidBuildNumberProvider::PlayerClassName, std::move(player));

    EXPECT_EQ(bfn::BuildNumberProvider::BuildNumber(), "1234");
    // The lookup must ask for the application's own package and pass 0 as the flags.
    EXPECT_EQ(askedFor, engine::Application::identifier + "/0");
    EXPECT_EQ(PlatformPlugins::OpenHandleCount(), 0);
}

}  // namespace
