/*
 * Covers how haptic feedback is chosen for an Android device and how the chosen object behaves.
 * The factory weighs the device's capabilities, read through a native wrapper, against a JSON
 * resource with exclusions and a fallback, and gives either silent feedback or one made of a shape
 * builder and a UI part. A scripted plugin answers for the native class and records its calls,
 * while a recording proxy keeps the log lines, the enabled flag and the number of saves. Tests
 * script the plugin and the config first, then act and compare both records.
 */
#include "sdk/engagement/haptics/android_feedback.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "tests/support/recording_haptic_proxy.h"
#include "tests/support/scripted_haptic_plugin.h"

namespace bfn {
namespace {

using lexiburst::test::RecordingHapticProxy;
using lexiburst::test::ScriptedHapticPlugin;
using Strings = std::vector<std::string>;

const std::string P = "[BFNSDK][Haptic] ";

class HapticsPluginTest : public ::testing::Test {
protected:
    HapticsPluginTest() {
        ScriptedHapticPlugin::Register(plugin);
        // Emptied first, so that a config written by an earlier test is not read by one that
        // expects none.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        engine::Resources::SetRoot(root);
    }
    ~HapticsPluginTest() override {
        // The class registry and the resource root outlive the fixture, so both are put back for
        // the tests that follow.
        engine::PlatformPlugins::UnregisterClass(AndroidNativeWrapper::PluginClassName);
        engine::Resources::SetRoot(previousRoot);
    }
    // The stream is a temporary that closes at the end of the statement, so the config is on disk
    // before the factory reads it.
    void WriteConfig(const std::string& json) { std::ofstream(root / "HapticFeedbackConfig.json") << json; }
    std::shared_ptr<IHapticFeedback> Create(const std::string& model = "Pixel 7") {
        return AndroidFeedbackFactory::Create(proxy, std::make_shared<AndroidNativeWrapper>(), model);
    }

    // Initialized before the constructor body replaces the root, so it holds the one to restore.
    const std::filesystem::path previousRoot = engine::Resources::Root();
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "haptic-resources";
    std::shared_ptr<ScriptedHapticPlugin::State> plugin = std::make_shared<ScriptedHapticPlugin::State>();
    std::shared_ptr<RecordingHapticProxy> proxy = std::make_shared<RecordingHapticProxy>();
};

using AndroidFeedbackFactoryTest = HapticsPluginTest;
using AndroidFeedbackTest = HapticsPluginTest;
using AndroidUiHapticFallbackTest = HapticsPluginTest;
using NoFeedbackTest = HapticsPluginTest;

// Without a vibrator the result is silent feedback. A valid device with amplitude uses it whatever
// the fallback says. The others go by the fallback: 0 is on-off, 1 is a short buzz and 2 is none.
// Row 9 is the exception: amplitude is there but the manufacturer is excluded, and 2 gives on-off
// instead of silence.
TEST_F(AndroidFeedbackFactoryTest, TheDeviceDecisionFollowsTheTable) {
    enum Builder { None, Amplitude, OffOn, Short };
    struct Case {
        bool vibrator, amplitude, valid;
        // Matters for UI haptics only on a valid device with amplitude: there 30 has them and 29
        // does not. Row 3 has 33 but no amplitude, and gets the UI fallback.
        int api;
        // Pasted into the JSON without quotes, so it is read as a number.
        const char* fallback;
        Builder builder;
        bool uiHaptics;
        Strings lines;  // after the manufacturer and trust lines
    } cases[] = {
        {false, true, true, 33, "0", None, false, {"There is no support haptic feedback"}},
        {true, false, true, 33, "2", None, false,
         {"Amplitude is not supported, and fallback was set to None. So: NoFeedback"}},
        {true, false, true, 33, "1", Short, false, {"Using short buzz as fallback", "Using UI haptics fallback"}},
        {true, false, false, 33, "0", OffOn, false, {"Using On-Off simulation as fallback", "Using UI haptics fallback"}},
        {true, true, true, 30, "2", Amplitude, true, {"Using vibration with amplitude", "Using UI haptics"}},
        {true, true, true, 29, "0", Amplitude, false, {"Using vibration with amplitude", "Using UI haptics fallback"}},
        {true, true, false, 33, "1", Short, false, {"Using short buzz as fallback", "Using UI haptics fallback"}},
        {true, true, false, 33, "0", OffOn, false, {"Using On-Off simulation as fallback", "Using UI haptics fallback"}},
        {true, true, false, 33, "2", OffOn, false,
         {"Using vibration without amplitude (default fallback)", "Using UI haptics fallback"}},
    };
    int row = 0;
    for (const auto& c : cases) {
        ++row;
        proxy->lines.clear();
        plugin->vibrator = c.vibrator;
        plugin->amplitude = c.amplitude;
        plugin->apiLevel = c.api;
        // Validity is steered by the name alone: each row's config excludes Acme and says nothing
        // of Google.
        plugin->manufacturer = c.valid ? "Google" : "Acme";
        WriteConfig(std::string(R"({"excludedManufacturers": ["Acme"], "fallback": )") + c.fallback + "}");
        const auto feedback = Create();
        Strings expected{P + "Manufacturer: " + plugin->manufacturer + ", device: Pixel 7"};
        if (!c.valid) expected.push_back(P + "Manufacturer is not valid");
        expected.push_back(P + (c.valid ? "Device is trusted" : "Device is not trusted"));
        for (const auto& line : c.lines) expected.push_back(P + line);
        EXPECT_EQ(proxy->Infos(), expected) << "row " << row;
        if (c.builder == None) {
            EXPECT_TRUE(std::dynamic_pointer_cast<NoFeedback>(feedback)) << "row " << row;
            // Silent feedback has no shape builder or UI part to inspect.
            continue;
        }
        const auto android = std::dynamic_pointer_cast<AndroidFeedback>(feedback);
        ASSERT_TRUE(android) << "row " << row;
        const auto* builder = android->ShapeBuilder().get();
        // Comparing two booleans checks both directions: the expected builder type is there, and
        // the other two are not.
        EXPECT_EQ(c.builder == Amplitude, dynamic_cast<const ShapeBuilderAmplitude*>(builder) != nullptr) << "row " << row;
        EXPECT_EQ(c.builder == OffOn, dynamic_cast<const ShapeBuilderOffOnIntervals*>(builder) != nullptr) << "row " << row;
        EXPECT_EQ(c.builder == Short, dynamic_cast<const ShapeBuilderShortBuzz*>(builder) != nullptr) << "row " << row;
        EXPECT_EQ(feedback->IsHapticUiSupported(), c.uiHaptics) << "row " << row;
        EXPECT_EQ(dynamic_cast<const AndroidUiHaptic*>(android->UiHaptic().get()) != nullptr, c.uiHaptics) << "row " << row;
    }
}

// Both lists match by exact case: "samsung" does not exclude Samsung, and "sm-1" does not rescue
// SM-1. A model in trustedDevices outweighs the exclusion of its manufacturer.
TEST_F(AndroidFeedbackFactoryTest, ExclusionIsExactAndATrustedModelStaysValid) {
    struct Case {
        const char* config;
        const char* manufacturer;
        const char* model;
        bool valid;
    } cases[] = {
        {R"({"excludedManufacturers": ["samsung"]})", "Samsung", "SM-1", true},
        {R"({"excludedManufacturers": ["Samsung"]})", "Samsung", "SM-1", false},
        {R"({"excludedManufacturers": ["Samsung"], "trustedDevices": ["SM-1"]})", "Samsung", "SM-1", true},
        {R"({"excludedManufacturers": ["Samsung"], "trustedDevices": ["sm-1"]})", "Samsung", "SM-1", false},
        {"{}", "Samsung", "SM-1", true},
    };
    for (const auto& c : cases) {
        proxy->lines.clear();
        WriteConfig(c.config);
        EXPECT_EQ(AndroidFeedbackFactory::IsValidDevice(c.manufacturer, c.model, *proxy), c.valid) << c.config;
        EXPECT_EQ(proxy->Infos().back(), P + (c.valid ? "Device is trusted" : "Device is not trusted")) << c.config;
    }
}

TEST_F(AndroidFeedbackFactoryTest, NoConfigMeansNoExclusionsAndOnOffFallback) {
    // Amplitude is switched off so that the fallback decides; with it, the config's default would
    // not show.
    plugin->amplitude = false;
    const auto android = std::dynamic_pointer_cast<AndroidFeedback>(Create());
    ASSERT_TRUE(android);
    EXPECT_TRUE(dynamic_cast<const ShapeBuilderOffOnIntervals*>(android->ShapeBuilder().get()));
    // Index 0 is the manufacturer line. An excluded device would have "Manufacturer is not valid"
    // at this place.
    EXPECT_EQ(proxy->Infos()[1], P + "Device is trusted");
}

TEST_F(AndroidFeedbackFactoryTest, AMissingClassOrMethodGivesNoFeedbackAndAnErrorLine) {
    // With the class gone the native helper cannot be made. The outer factory turns that failure
    // into silent feedback and one error line that carries the reason.
    engine::PlatformPlugins::UnregisterClass(AndroidNativeWrapper::PluginClassName);
    EXPECT_TRUE(std::dynamic_pointer_cast<NoFeedback>(HapticFeedbackFactory::Create(proxy)));
    ASSERT_EQ(proxy->Prefixed("error: ").size(), 1u);
    EXPECT_NE(proxy->Prefixed("error: ")[0].find(P + "Could not create the haptic feedback: "), std::string::npos);
    EXPECT_NE(proxy->Prefixed("error: ")[0].find("com.brightfen.VersionedHapticHelper"), std::string::npos);

    proxy->lines.clear();
    // The class is back but lacks registerShape, so this time the failure comes from a method and
    // the error names it.
    ScriptedHapticPlugin::Register(plugin, "registerShape");
    EXPECT_TRUE(std::dynamic_pointer_cast<NoFeedback>(HapticFeedbackFactory::Create(proxy)));
    ASSERT_EQ(proxy->Prefixed("error: ").size(), 1u);
    EXPECT_NE(proxy->Prefixed("error: ")[0].find("registerShape"), std::string::npos);
}

TEST_F(AndroidFeedbackFactoryTest, WithInfoOffNothingIsLoggedAndTheHelperIsMadeOnce) {
    proxy->info = false;
    Create();
    EXPECT_TRUE(proxy->lines.empty());
    // The capability checks and the finished feedback go through the same native instance.
    EXPECT_EQ(plugin->instances, 1);
}

TEST_F(AndroidUiHapticFallbackTest, RegistersTheFallbackShapesForEachBuilder) {
    struct Case {
        const char* name;
        std::shared_ptr<BaseShapeBuilder> (*make)(std::shared_ptr<IAndroidNativeWrapper>);
        // The off-on lists alternate off and on times, beginning with off, so a leading 0 starts
        // the motor at once. Strength comes from the ratio: Selection runs 15 on to 8 off,
        // ImpactHeavy 30 on to 5 off.
        std::vector<std::vector<std::int64_t>> timings;  // Selection .. ImpactHeavy, then the shared shape
        // From Selection to ImpactHeavy the values are 0.4, 0.6, 0.8 and 1.0 of 255: 102, 153, 204
        // and 255. The other two builders pass no amplitudes, hence their empty lists.
        std::vector<std::vector<std::int32_t>> amplitudes;
    } cases[] = {
        {"amplitude",
         [](std::shared_ptr<IAndroidNativeWrapper> w) -> std::shared_ptr<BaseShapeBuilder> { return std::make_shared<ShapeBuilderAmplitude>(w); },
         {{100}, {100}, {100}, {100}, {100, 50, 100}},
         {{102}, {153}, {204}, {255}, {255, 0, 255}}},
        {"off-on",
         [](std::shared_ptr<IAndroidNativeWrapper> w) -> std::shared_ptr<BaseShapeBuilder> { return std::make_shared<ShapeBuilderOffOnIntervals>(w); },
         {{0, 15, 8, 15, 8, 15, 8, 15, 8},
          {0, 20, 7, 20, 7, 20, 7},
          {0, 25, 6, 25, 6, 25, 6},
          {0, 30, 5, 30, 5},
          {0, 30, 5, 30, 105, 30, 5, 30, 5}},
         {{}, {}, {}, {}, {}}},
        {"short buzz",
         [](std::shared_ptr<IAndroidNativeWrapper> w) -> std::shared_ptr<BaseShapeBuilder> { return std::make_shared<ShapeBuilderShortBuzz>(w); },
         {{200, 100}, {200, 100}, {200, 100}, {200, 100}, {200, 100}},
         {{}, {}, {}, {}, {}}},
    };
    for (const auto& c : cases) {
        plugin->calls.clear();
        // Ids start again at 1 for each builder, so the ids expected at the end are the same in
        // all three cases.
        plugin->nextShapeId = 1;
        auto wrapper = std::make_shared<AndroidNativeWrapper>();
        // The shapes are registered during construction, before the first trigger; a trigger then
        // only sends an id.
        AndroidUiHapticFallback fallback(wrapper, c.make(wrapper));
        const auto registered = plugin->CallsOf("registerShape");
        // Stops the test on a wrong count, which keeps the indexes below within the expected
        // lists.
        ASSERT_EQ(registered.size(), 5u) << c.name << ": Success, Warning and Failure share one shape";
        for (std::size_t i = 0; i < registered.size(); ++i) {
            EXPECT_EQ(registered[i].timings, c.timings[i]) << c.name << " shape " << i;
            EXPECT_EQ(registered[i].amplitudes, c.amplitudes[i]) << c.name << " shape " << i;
        }
        EXPECT_FALSE(fallback.IsUiHapticSupported());
        for (auto type : {HapticType::Selection, HapticType::ImpactHeavy, HapticType::Success, HapticType::Warning,
                          HapticType::Failure})
            fallback.TriggerHaptic(type);
        Strings ids;
        for (const auto& call : plugin->CallsOf("triggerShape")) ids.push_back(std::to_string(call.number));
        // Ids follow the order of registration: Selection is 1, ImpactHeavy is 4, and the three
        // outcomes all play 5.
        EXPECT_EQ(ids, (Strings{"1", "4", "5", "5", "5"})) << c.name;
    }
}

TEST_F(AndroidFeedbackTest, PlaysOnlyWhileEnabledAndTheSwitchSavesAndStops) {
    const auto feedback = Create();
    ASSERT_TRUE(std::dynamic_pointer_cast<AndroidFeedback>(feedback));
    const auto shape = feedback->BuildNewShape()->Buzz(100, 1.0f).Register();
    // Forgets the calls made while creating the feedback and registering the shape, so the checks
    // below see only what follows.
    plugin->calls.clear();

    // Set directly in the proxy's data, because the setter would also save and stop. The feedback
    // looks at the flag when it is asked to play, so the change takes effect at once.
    proxy->data->enabled = false;
    feedback->Trigger(HapticType::Success);
    feedback->TriggerRaw(100, 1.0f);
    feedback->TriggerShape(shape);
    feedback->StopAll();
    EXPECT_EQ(plugin->Methods(), Strings{"stopVibrating"}) << "silent while disabled, but stopping still works";

    plugin->calls.clear();
    feedback->SetHapticFeedbackEnabled(true);
    EXPECT_TRUE(proxy->data->enabled);
    EXPECT_EQ(proxy->saves, 1);
    // Switching on also stops whatever is vibrating, just as a plain StopAll does.
    EXPECT_EQ(plugin->Methods(), Strings{"stopVibrating"});

    plugin->calls.clear();
    feedback->Trigger(HapticType::ImpactLight);
    feedback->TriggerShape(shape);
    // Only a shape registered through the native wrapper has an id to play. A plain shape, the
    // shared empty one and null are passed over without a native call.
    feedback->TriggerShape(std::make_shared<IHapticShape>());
    feedback->TriggerShape(NoFeedback::EmptyShape());
    feedback->TriggerShape(nullptr);
    feedback->TriggerRaw(30, 0.5f);
    EXPECT_EQ(plugin->Methods(), (Strings{"trigger", "triggerShape", "triggerRaw"})) << "foreign shapes are ignored";
    // The type crosses to the native side as a number, which is 1 for ImpactLight.
    EXPECT_EQ(plugin->calls[0].number, 1);
    EXPECT_EQ(plugin->calls[1].number, std::dynamic_pointer_cast<NativeCachedShape>(shape)->id);
    // The requested length of 30 reaches the plugin as 100, so a short raw buzz is not passed on
    // as given.
    EXPECT_EQ(plugin->calls[2].timings, std::vector<std::int64_t>{100});
    // Half of 255 is 127.5, which is rounded up to 128.
    EXPECT_EQ(plugin->calls[2].amplitudes, std::vector<std::int32_t>{128});

    plugin->calls.clear();
    EXPECT_TRUE(feedback->IsHapticSupported());
    EXPECT_TRUE(feedback->IsHapticSupported());
    EXPECT_EQ(plugin->Methods(), (Strings{"hasVibrator", "hasVibrator"})) << "capabilities are not cached";
}

TEST_F(NoFeedbackTest, WarnsOnTheSwitchAndStaysSilent) {
    NoFeedback feedback(proxy);
    feedback.SetHapticFeedbackEnabled(true);
    feedback.SetHapticFeedbackEnabled(false);
    EXPECT_FALSE(feedback.HapticFeedbackEnabled());
    EXPECT_EQ(proxy->Prefixed("warning: "), (Strings{P + "Setting haptics to True, but feedback is not supported",
                                                      P + "Setting haptics to False, but feedback is not supported"}));
    // The switch ends in a warning and nothing is written, so the stored setting is left as it
    // was.
    EXPECT_EQ(proxy->saves, 0);
    EXPECT_FALSE(feedback.IsHapticSupported() || feedback.IsHapticAmplitudeSupported() || feedback.IsHapticUiSupported());
    auto builder = feedback.BuildNewShape();
    // One shared builder and one shared shape serve all callers, so code written for real feedback
    // can build and register here without a null check.
    EXPECT_EQ(builder, NoFeedback::EmptyBuilder());
    // Comparing addresses shows that each call in the chain returns the same builder and not a
    // copy.
    EXPECT_EQ(&builder->Buzz(10, 1.0f).Ramp(10, 0.0f, 1.0f).Ramp(10, 1.0f).Pause(5), builder.get());
    EXPECT_EQ(builder->Register(), NoFeedback::EmptyShape());
    feedback.Trigger(HapticType::Success);
    feedback.TriggerShape(builder->Register());
    // The fixture has the plugin registered, so an empty record means it was not called, not that
    // it was unavailable.
    EXPECT_TRUE(plugin->calls.empty());
}

}  // namespace
}  // namespace bfn
