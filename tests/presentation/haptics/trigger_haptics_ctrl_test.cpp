/*
 * Tests two components that turn scene events into haptics: one plays when it is enabled or told
 * to, singly or as a timed series, and the other plays on a button click. Haptics land in the
 * recording device and camera shakes in a list, both with their frame number, so the tests can
 * compare when each happened. Where enabling can already play or subscribe, the object is made
 * inactive first and enabled once its fields are set.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "presentation/haptics/trigger_haptics_ctrl.h"
#include "presentation/haptics/trigger_haptics_on_btn_clicked_ctrl.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"
#include "tests/support/recording_haptic_feedback.h"

namespace lexiburst {
namespace {

class TriggerHapticsCtrlTest : public test::EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::BringUp(*test::CreateHostBuilderWithHaptics(device)));
        shakeToken = VfxEvents::TriggerCameraShakeScreenIntensity.Add(
            [this](ScreenShakeIntensity intensity) { shakes.push_back({intensity, engine::Time::frameCount}); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it must come off the event before the fixture is
        // destroyed.
        VfxEvents::TriggerCameraShakeScreenIntensity.Remove(shakeToken);
        EngineTest::TearDown();
    }

    // Made inactive, so the test sets the fields before it is enabled.
    TriggerHapticsCtrl* MakeCtrl() {
        object = engine::SceneObject::Create("Haptic");
        object->SetActive(false);
        return object->AddComponent<TriggerHapticsCtrl>();
    }

    struct Shake {
        ScreenShakeIntensity intensity;
        int frame;
        bool operator==(const Shake&) const = default;
    };
    std::shared_ptr<test::RecordingHapticFeedback> device = std::make_shared<test::RecordingHapticFeedback>();
    std::vector<Shake> shakes;
    // TearDown runs even when SetUp stops at its assertion, so the token has a defined value from
    // the start.
    engine::EventToken shakeToken = 0;
    engine::SceneObject* object = nullptr;
};

TEST_F(TriggerHapticsCtrlTest, EnablingPlaysOnceWhenAsked) {
    TriggerHapticsCtrl* ctrl = MakeCtrl();
    ctrl->playOnEnable = true;
    ctrl->hapticType = HapticType::ImpactHeavy;
    object->SetActive(true);
    const auto plays = device->Calls("Trigger");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].type, HapticType::ImpactHeavy);
    EXPECT_TRUE(shakes.empty());

    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(device->Calls("Trigger").size(), 2u) << "every enable";
}

TEST_F(TriggerHapticsCtrlTest, WithoutPlayOnEnableOnlyPlayHapticPlays) {
    TriggerHapticsCtrl* ctrl = MakeCtrl();
    object->SetActive(true);
    EXPECT_TRUE(device->Plays().empty());
    ctrl->PlayHaptic();
    EXPECT_EQ(device->Plays().size(), 1u);
}

TEST_F(TriggerHapticsCtrlTest, TheSeriesShakesFirstWithTheConfiguredIntensityThenMediumAfterTheDelay) {
    TriggerHapticsCtrl* ctrl = MakeCtrl();
    ctrl->repeatingHaptic = true;
    ctrl->playCameraShake = true;
    ctrl->camShakeType = ScreenShakeIntensity::Mega;
    // Binary fractions, so the sums of frame times meet the delays exactly.
    ctrl->hapticBeginDelay = 0.125f;
    ctrl->hapticRepeatDelay = 0.0625f;
    object->SetActive(true);
    // The configured Mega shake is raised within this call. The begin delay of 0.125 s is two
    // frames of 0.0625 s, so the Medium shake and the first haptic fall on start + 2, and the
    // repeats, one frame apart, on start + 3 and start + 4.
    ctrl->PlayHaptic();
    const int start = engine::Time::frameCount;
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_EQ(shakes[0].intensity, ScreenShakeIntensity::Mega);
    EXPECT_TRUE(device->Plays().empty()) << "the series waits for its begin delay";

    // Thirty frames are 1.875 s, far beyond the end of the series, so a fourth haptic would be
    // caught.
    StepFrames(30, 0.0625);
    ASSERT_EQ(shakes.size(), 2u);
    EXPECT_EQ(shakes[1].intensity, ScreenShakeIntensity::Medium);
    const auto plays = device->Calls("Trigger");
    ASSERT_EQ(plays.size(), 3u) << "the default count";
    EXPECT_EQ(plays[0].frame, shakes[1].frame) << "the first haptic comes with the sequence's shake";
    EXPECT_EQ(plays[0].frame, start + 2) << "0.125 s at 0.0625 s a frame";
    EXPECT_EQ(plays[1].frame, plays[0].frame + 1);
    EXPECT_EQ(plays[2].frame, plays[1].frame + 1);
}

struct SilentSeriesCase {
    const char* name;
    int repeatCount;
    float beginDelay;
};
// GoogleTest finds this overload by the argument's namespace and prints the name in failures
// instead of raw bytes.
void PrintTo(const SilentSeriesCase& c, std::ostream* os) { *os << c.name; }

class SilentSeriesTest : public TriggerHapticsCtrlTest, public ::testing::WithParamInterface<SilentSeriesCase> {};

TEST_P(SilentSeriesTest, PlaysNothingNotEvenTheSequencesShake) {
    TriggerHapticsCtrl* ctrl = MakeCtrl();
    ctrl->repeatingHaptic = true;
    ctrl->hapticRepeatcount = GetParam().repeatCount;
    ctrl->hapticBeginDelay = GetParam().beginDelay;
    object->SetActive(true);
    ctrl->PlayHaptic();
    // The steps cover 1.5 s, well past the 0.07 s begin delay, so the silence is not just a haptic
    // still to come.
    StepFrames(30, 0.05);
    EXPECT_TRUE(device->Plays().empty());
    EXPECT_TRUE(shakes.empty());
}

// A count of 0 or below leaves nothing to play, and a negative begin delay cancels a series whose
// count of 3 is valid. The case names become part of the test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, SilentSeriesTest,
                         ::testing::Values(SilentSeriesCase{"NoRepeats", 0, 0.07f},
                                           SilentSeriesCase{"NegativeRepeats", -2, 0.07f},
                                           SilentSeriesCase{"NegativeBeginDelay", 3, -0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerHapticsCtrlTest, AButtonClickPlaysTheHapticUntilTheComponentGoes) {
    auto* buttonObject = engine::SceneObject::Create("Button");
    auto* button = buttonObject->AddComponent<engine::Button>();
    buttonObject->SetActive(false);
    auto* ctrl = buttonObject->AddComponent<TriggerHapticsOnBtnClickedCtrl>();
    ctrl->Reset();
    EXPECT_EQ(ctrl->btn.Get(), button) << "the authoring default is the button alongside";
    ctrl->hapticType = HapticType::Success;
    buttonObject->SetActive(true);

    button->onClick.Raise();
    const auto plays = device->Calls("Trigger");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].type, HapticType::Success);

    // Destroying the component must also take its handler off the button. The frame step lets the
    // destruction take effect before the second click.
    engine::Destroy(ctrl);
    StepFrame();
    button->onClick.Raise();
    EXPECT_EQ(device->Calls("Trigger").size(), 1u);
    EXPECT_FALSE(button->onClick.HasHandlers());
}

TEST_F(TriggerHapticsCtrlTest, AClickCtrlWithoutAButtonDoesNothing) {
    // Reset is not called, so the button stays null and the component has to get through a frame
    // without it.
    auto* ctrl = engine::SceneObject::Create("Plain")->AddComponent<TriggerHapticsOnBtnClickedCtrl>();
    EXPECT_EQ(ctrl->btn.Get(), nullptr);
    StepFrame();
    EXPECT_TRUE(device->Calls().empty());
}

}  // namespace
}  // namespace lexiburst
