/*
 * Frame-stepped tests of three debug helpers: a component that switches a list of scene objects
 * with the debug mode, a button that asks for the debug sheet, and a detector for several fingers
 * held down. The fixtures build their scene in SetUp and count events through listeners; the tests
 * then advance simulated time and compare the counters. Touches are fed in first and noticed on
 * later frames, whereas host events and button clicks must take effect inside the Raise call. The
 * step counts are picked to fall just short of or past the check period, hold time and cooldown.
 */
#include <vector>

#include <gtest/gtest.h>

#include "debug/events/debug_events.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "foundation/debug/debug_enabler_ctrl.h"
#include "foundation/debug/tap_detector.h"
#include "foundation/debug/trigger_debug_sheet_ctrl.h"
#include "host_bridge/host/host_events.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::InputFeed;
using engine::LogLevel;
using engine::SceneObject;
using engine::TouchPhase;

// The device's debug mode as the test switches it.
class SwitchableDebugEnablerCtrl : public DebugEnablerCtrl {
public:
    // Points at the fixture's flag, so a test can flip the answer between frames. It must be set
    // before the first check, because DebugEnabled dereferences it.
    const bool* debugMode = nullptr;
    bool DebugEnabled() override { return *debugMode; }
};

class DebugEnablerTest : public test::EngineTest {
protected:
    void SetUp() override {
        button = SceneObject::Create("debug button");
        overlay = SceneObject::Create("debug overlay");
        auto* holder = SceneObject::Create("enabler");
        // Holds the component back until the flag pointer, object list and listener are in place;
        // the first check needs all three.
        holder->SetActive(false);
        auto* switchable = holder->AddComponent<SwitchableDebugEnablerCtrl>();
        switchable->debugMode = &debugMode;
        enabler = switchable;
        // The null entry acts as an unassigned slot: the enabler has to pass over it and still
        // reach the overlay behind it.
        enabler->debugObjects = {button, nullptr, overlay};
        enabler->OnDebugActiveChanged.Add([this] { ++changes; });
        holder->SetActive(true);
    }

    bool debugMode = false;
    SceneObject* button = nullptr;
    SceneObject* overlay = nullptr;
    DebugEnablerCtrl* enabler = nullptr;
    int changes = 0;
};

TEST_F(DebugEnablerTest, DebugObjectsFollowTheDebugModeAndEachChangeIsReportedOnce) {
    StepFrame();  // the scene starts: the first answer always applies
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(enabler->DebugEnabledPreviously(), false);

    // Switched on while running: seen at the next periodic check.
    debugMode = true;
    // Nine one-second frames leave the objects off and eleven in total turn them on, so the check
    // period must fall in that window.
    StepFrames(9, 1.0);
    EXPECT_FALSE(button->activeSelf());
    StepFrames(2, 1.0);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(changes, 2);
    StepFrames(25, 1.0);
    EXPECT_EQ(changes, 2) << "an unchanged answer does nothing";

    // Or at once when the host comes up.
    debugMode = false;
    // No frame is stepped after the raise, so the check has to run inside it. The offline event
    // below finds the same answer and leaves the count at 3.
    HostEvents::OnHostInitialisedOnline.Raise();
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(changes, 3);
    HostEvents::OnHostInitialisedOffline.Raise();
    EXPECT_EQ(changes, 3);

    // Disabled, it no longer hears the host.
    enabler->SetEnabled(false);
    debugMode = true;
    // The mode is now true while the objects are off, so a check here would push the count to 4.
    HostEvents::OnHostInitialisedOffline.Raise();
    EXPECT_EQ(changes, 3);
}

class AlwaysDebugEnablerCtrl : public DebugEnablerCtrl {
public:
    bool DebugEnabled() override { return true; }
};

TEST_F(DebugEnablerTest, ASubclassDecidesTheModeAndPeriodicChecksCanBeOff) {
    auto* holder = SceneObject::Create("always");
    holder->SetActive(false);
    auto* always = holder->AddComponent<AlwaysDebugEnablerCtrl>();
    auto* panel = SceneObject::Create("panel");
    panel->SetActive(false);
    always->debugObjects = {panel};
    // With periodic checks off, the first one must still run: the panel starts inactive and has to
    // be active after a single frame.
    always->checkPeriodically = false;
    holder->SetActive(true);
    StepFrame();
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(DebugEnablerTest, TheDebugSheetButtonAsksForTheSheetWhenSomeoneListens) {
    auto* holder = SceneObject::Create("sheet button");
    auto* clickable = holder->AddComponent<engine::Button>();
    auto* trigger = holder->AddComponent<TriggerDebugSheetCtrl>();
    trigger->button = clickable;
    // Gives the trigger a frame to start with its button assigned before the first click.
    StepFrame();
    clickable->onClick.Raise();  // nobody listens: nothing happens
    int shown = 0;
    DebugEvents::ShowDebugSheet.Add([&] { ++shown; });
    clickable->onClick.Raise();
    EXPECT_EQ(shown, 1);
    engine::Destroy(holder);
    StepFrame();
}

class TapDetectorTest : public test::EngineTest {
protected:
    void SetUp() override {
        detector = TapDetector::Instance();
        TapDetector::OnMultipleTouchesDetected.Add([this] { ++detected; });
    }

    // Finger ids run from 0, the same ones Release ends, so a Press and Release with equal counts
    // leave no touch behind.
    static void Press(int fingers) {
        for (int id = 0; id < fingers; ++id) InputFeed::Touch(id, TouchPhase::Began, {100.0f * id, 100});
    }
    static void Release(int fingers) {
        for (int id = 0; id < fingers; ++id) InputFeed::Touch(id, TouchPhase::Ended, {100.0f * id, 100});
    }
    // Fingers down for a hold of `seconds`, then up and gone.
    void Hold(int fingers, double seconds) {
        Press(fingers);
        // Adding 0.5 rounds to the nearest frame count: 0.6 / 0.1 comes out just under 6 in
        // floating point and would otherwise be cut to 5 frames.
        StepFrames(static_cast<int>(seconds / 0.1 + 0.5), 0.1);
        Release(fingers);
        StepFrames(2, 0.1);
    }

    TapDetector* detector = nullptr;
    int detected = 0;
};

TEST_F(TapDetectorTest, OneInstanceMadeOnDemandLivesAcrossScenes) {
    ASSERT_NE(detector, nullptr);
    EXPECT_EQ(detector->sceneObject()->name(), "Tap Detector");
    EXPECT_EQ(TapDetector::Instance(), detector);
    // A second detector must give way to the first, which stays the one Instance returns.
    auto* duplicate = SceneObject::Create("another")->AddComponent<TapDetector>();
    EXPECT_FALSE(duplicate->IsAlive());
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Next");
    EXPECT_TRUE(detector->IsAlive());
    // A negative period is clamped to zero.
    detector->SetCooldownPeriod(-3.0f);
    EXPECT_EQ(detector->cooldownPeriod, 0.0f);
}

TEST_F(TapDetectorTest, FourFingersHeldLongEnoughFireOnceThenRestForTheCooldown) {
    // Four frames of 0.1 s stay under the 0.5 s hold; the five frames of the later Hold(4, 0.5)
    // just reach it.
    Hold(4, 0.4);
    EXPECT_EQ(detected, 0) << "released too soon";
    Hold(3, 1.0);
    EXPECT_EQ(detected, 0) << "too few fingers";

    Hold(4, 0.5);
    EXPECT_EQ(detected, 1);
    EXPECT_TRUE(detector->IsOnCooldown());
    // Each hold takes 1.2 s with its release frames, so all three end about 3.8 s after the
    // trigger, inside the 5 s cooldown. The 20 frames that follow bring it to about 5.8 s.
    Hold(4, 1.0);
    Hold(4, 1.0);
    Hold(4, 1.0);
    EXPECT_EQ(detected, 1) << "nothing during the cooldown";
    StepFrames(20, 0.1);
    EXPECT_FALSE(detector->IsOnCooldown());
    Hold(4, 0.6);
    EXPECT_EQ(detected, 2);
}

TEST_F(TapDetectorTest, AHoldThatStaysDownThroughTheCooldownDoesNotFireAgain) {
    detector->debugMode = true;
    Press(4);
    StepFrames(6, 0.1);
    EXPECT_EQ(detected, 1);
    // Six seconds outlast the cooldown with the fingers still down. The detector must see them
    // lifted before it can fire again, which the release and fresh hold then show.
    StepFrames(60, 0.1);
    EXPECT_FALSE(detector->IsOnCooldown());
    EXPECT_EQ(detected, 1);
    Release(4);
    StepFrames(2, 0.1);
    Hold(4, 0.6);
    EXPECT_EQ(detected, 2);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Detected 4 simultaneous touches"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Current touch count: 4"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "4 simultaneous touches held for 0.5 seconds - triggering action"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Starting cooldown period: 5 seconds"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Cooldown period ended - detector active again"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Touch count dropped below threshold"));
}

TEST_F(TapDetectorTest, WithoutListenersAHoldWarnsAndStartsNoCooldown) {
    // Removes the fixture's own counter too, so the event has no listener. The hold is long enough
    // to fire, yet it must not use up a cooldown.
    TapDetector::OnMultipleTouchesDetected.Clear();
    Hold(4, 0.6);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "No listeners for OnMultipleTouchesDetected event"));
    EXPECT_FALSE(detector->IsOnCooldown());
}

}  // namespace
}  // namespace lexiburst
