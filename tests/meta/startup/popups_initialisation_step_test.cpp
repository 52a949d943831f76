/*
 * Drives the start-up step for popups frame by frame against a fake host. The test creates the
 * step first and lets it idle without a host, then installs a composer that hands out a recording
 * manager and reads that manager's call list to see what the step asked for and in which order.
 * The manager's task stays pending until the test resolves it, which keeps "asked to show" apart
 * from "finished showing".
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/tasks/task_completion_source.h"
#include "meta/startup/popups_initialisation_step_ctrl.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/notifications/popups_composer.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// What the step asked of the popup manager, in order; its popups are done
// when the test says so.
class RecordingPopupManager final : public bfn::IPopupManager {
public:
    void RegisterPopup(std::shared_ptr<bfn::IPopup>) override {}
    void IncrementAppStartCount() override { calls.push_back("count an app start"); }
    void IncrementGameStartCount() override {}
    engine::Task<> ShowPopups(std::string location) override {
        // The call is noted before the task is handed out, so the test sees the request while the
        // task is still pending.
        calls.push_back("show " + location);
        return done.GetTask();
    }
    std::vector<std::string> calls;
    engine::TaskCompletionSource<> done;
};

class FakePopupsComposer final : public bfn::PopupsComposer {
public:
    explicit FakePopupsComposer(std::shared_ptr<bfn::IPopupManager> manager)
        : _manager(std::move(manager)) {}
    std::shared_ptr<bfn::IPopupManager> PopupManager() const override { return _manager; }

private:
    std::shared_ptr<bfn::IPopupManager> _manager;
};

class PopupsInitialisationStepTest : public test::EngineTest {};

TEST_F(PopupsInitialisationStepTest, CountsTheStartShowsTheSplashPopupsThenCompletes) {
    auto popups = std::make_shared<RecordingPopupManager>();
    auto* step = engine::SceneObject::Create("Splash")->AddComponent<PopupsInitialisationStepCtrl>();
    step->Initialise();
    StepFrames(3);
    EXPECT_TRUE(popups->calls.empty()) << "no host yet";
    // The host arrives only after the step has started, so the step has to notice it in a later
    // frame by itself.
    test::CreateHostBuilder([popups](HostComposerTable& table) {
        table.Set<bfn::PopupsComposer>(std::make_shared<FakePopupsComposer>(popups));
    });
    StepFrames(3);
    EXPECT_EQ(popups->calls, (std::vector<std::string>{"count an app start", "show Splash_Screen"}));
    EXPECT_FALSE(step->Complete()) << "the popups are still up";
    popups->done.TrySetResult();
    // Gives the code waiting on the task frames in which to resume before Complete() is read.
    StepFrames(2);
    EXPECT_TRUE(step->Complete());
}

}  // namespace
}  // namespace lexiburst
