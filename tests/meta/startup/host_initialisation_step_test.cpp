/*
 * Checks when the host start-up step lets loading go on: once the host has a status and the remote
 * configuration is in, or once 7.5 seconds are spent, but not before a host builder exists. The
 * fixture derives the UTC clock from the same seconds it feeds to the frames, so the elapsed time
 * the step measures agrees with the frames it is given. Each test makes the step in a chosen
 * state, steps time and reads completion or progress.
 */
#include <chrono>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/text/date_time.h"
#include "foundation/scenes/scene_loading_elements_manager.h"
#include "host_bridge/host/host_builder.h"
#include "host_bridge/host/host_state.h"
#include "host_bridge/host/remote_config_data_manager.h"
#include "meta/startup/host_initialisation_step_ctrl.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// The step on the manual clock, with the UTC clock it measures its budget on
// moving with the frames; a loading-elements manager reads its progress.
class HostInitialisationStepTest : public test::EngineTest {
protected:
    void SetUp() override {
        engine::DateTime::SetUtcClock([this] {
            // Rounded to the nearest tick, so the small errors of adding up sixtieths of a second
            // are not turned into a lost tick by truncation.
            const auto ticks = static_cast<std::int64_t>(std::llround(seconds * engine::DateTime::TicksPerSecond));
            return engine::DateTime(start + ticks, engine::DateTimeKind::Utc);
        });
        loading = engine::SceneObject::Create("Loading")->AddComponent<SceneLoadingElementsManager>();
    }
    HostInitialisationStepCtrl* MakeStep(RemoteConfigDataManager* manager) {
        auto* object = engine::SceneObject::Create("Splash");
        // Kept inactive while its fields are filled, so whatever runs on activation finds the step
        // wired. Configure and then Initialise follow, in that order.
        object->SetActive(false);
        step = object->AddComponent<HostInitialisationStepCtrl>();
        step->useLoadingBar = true;
        step->remoteConfigInitialisationCtrl = manager;
        object->SetActive(true);
        step->Configure();
        step->Initialise();
        return step;
    }
    RemoteConfigDataManager* MakeConfigManager(bool initialized) {
        auto* manager = engine::SceneObject::Create("RemoteConfig")->AddComponent<RemoteConfigDataManager>();
        // Set by hand, so a test decides when the configuration counts as loaded.
        manager->Initialised = initialized;
        return manager;
    }
    void Step(double dt = 1.0 / 60.0) {
        // The clock moves first, so the step sees the frame's own time as already elapsed when it
        // updates.
        seconds += dt;
        StepFrame(dt);
    }
    // Steps until the step completes, at most `limit` seconds; the seconds it took.
    double SecondsToComplete(double limit = 20.0) {
        // Measured from the call and not from the start of the test. A step that never completes
        // gives back about the limit, which then fails the caller's comparison.
        const double began = seconds;
        while (!step->Complete() && seconds - began < limit) Step();
        return seconds - began;
    }

    static constexpr std::int64_t start = 639'000'000'000'000'000;
    double seconds = 0.0;
    SceneLoadingElementsManager* loading = nullptr;
    HostInitialisationStepCtrl* step = nullptr;
};

TEST_F(HostInitialisationStepTest, WithoutTheHostOrItsConfigTheStepEndsWhenTheBudgetIsSpent) {
    engine::SceneObject::Create("HostBuilder")->AddComponent<HostBuilder>();  // never brought up
    MakeStep(MakeConfigManager(false));
    // The margin is two frames of a sixtieth of a second, since completion can be noticed only on
    // a frame.
    EXPECT_NEAR(SecondsToComplete(), 7.5, 1.0 / 30.0);
}

TEST_F(HostInitialisationStepTest, ABuilderThatComesAfterTheBudgetEndsTheStepAtOnce) {
    MakeStep(MakeConfigManager(false));
    while (seconds < 8.0) Step();
    EXPECT_FALSE(step->Complete()) << "waiting for a builder has no limit";
    engine::SceneObject::Create("HostBuilder")->AddComponent<HostBuilder>();
    // The budget ran while the builder was missing, so 8 seconds already exceed it and two frames
    // are enough. The tiny extra absorbs floating-point error in the sum.
    EXPECT_LE(SecondsToComplete(), 2.0 / 60.0 + 1e-9);
}

TEST_F(HostInitialisationStepTest, TheStepEndsEarlyOnceHostStatusAndConfigAreReady) {
    HostBuilder* builder = test::CreateHostBuilder();
    ASSERT_TRUE(test::BringUp(*builder));
    RemoteConfigDataManager* manager = MakeConfigManager(false);
    MakeStep(manager);
    // Bringing the host up may have set a status, so it is put back to none to test that condition
    // by itself.
    HostState::InitialisationStatus = ServerInitialisationType::None;
    Step(1.0);
    EXPECT_FALSE(step->Complete()) << "the host status is still none";
    HostState::InitialisationStatus = ServerInitialisationType::InitialisedOffline;
    Step(1.0);
    EXPECT_FALSE(step->Complete()) << "the remote configuration is not in";
    manager->Initialised = true;
    Step();
    EXPECT_TRUE(step->Complete());
    // Two steps of a second and one frame come to about 2.02 seconds, far below 7.5, so it was
    // readiness and not the budget that ended the step.
    EXPECT_LT(step->ElapsedSeconds(), 2.1);
}

TEST_F(HostInitialisationStepTest, TheLoadingProgressIsTheElapsedShareOfTheBudget) {
    MakeStep(MakeConfigManager(false));
    Step(3.0);
    EXPECT_NEAR(loading->CurrentProgress(), 3.0f / 7.5f, 1e-4f);
    EXPECT_TRUE(loading->IsLoading());
    Step(3.0);
    EXPECT_NEAR(loading->CurrentProgress(), 6.0f / 7.5f, 1e-4f);
    Step(3.0);
    EXPECT_FLOAT_EQ(loading->CurrentProgress(), 1.0f) << "full once the budget is spent";
}

}  // namespace
}  // namespace lexiburst
