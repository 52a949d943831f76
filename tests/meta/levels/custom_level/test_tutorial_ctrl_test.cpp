/*
 * Checks the order in which LoadTutorial sets up the tutorial, raises onLoadTutorial and asks for
 * the gameplay scene, and what happens when its object is destroyed midway. The load is a task
 * that finishes over several frames, so the tests step until it completes before judging the
 * result.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "meta/levels/custom_level/test_tutorial_ctrl.h"
#include "meta/main_menu/main_menu_events.h"
#include "tests/engine/tasks_test_fixture.h"

namespace lexiburst {
namespace {

// The tutorial config is read on a worker thread, in wall-clock time.
class TestTutorialCtrlTest : public test::TasksTest {};

TEST_F(TestTutorialCtrlTest, TheTutorialIsSetUpBeforeItsEventAndTheGameplaySceneIsAskedForLast) {
    auto* ctrl = engine::SceneObject::Create("TestTutorial")->AddComponent<TestTutorialCtrl>();
    std::vector<std::string> order;
    ctrl->onLoadTutorial.Add([&] {
        // The state is sampled inside the handler, at the moment the event is raised. Looking at
        // it after the load would not show whether the setup came first.
        const bool loaded = GameState::GetGameMode() == GameMode::Tutorial && TutorialState::CurrentTutorialData;
        order.push_back(loaded ? "onLoadTutorial after the tutorial loaded" : "onLoadTutorial too early");
    });
    MainMenuEvents::LoadToGameplay.Add([&] { order.push_back("LoadToGameplay"); });

    engine::Task<> load = ctrl->LoadTutorial();
    EXPECT_TRUE(order.empty()) << "the tutorial's config is read off the main thread first";
    ASSERT_TRUE(StepUntilWithin([&] { return load.IsCompleted(); }));
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(order, (std::vector<std::string>{"onLoadTutorial after the tutorial loaded", "LoadToGameplay"}));
    EXPECT_TRUE(TutorialState::HasCompletedTutorial());
}

TEST_F(TestTutorialCtrlTest, AMenuLeftWhileTheTutorialLoadsRaisesNothing) {
    auto* ctrl = engine::SceneObject::Create("TestTutorial")->AddComponent<TestTutorialCtrl>();
    // One counter serves both events, so zero at the end shows that neither was raised.
    int raised = 0;
    ctrl->onLoadTutorial.Add([&] { ++raised; });
    MainMenuEvents::LoadToGameplay.Add([&] { ++raised; });
    engine::Task<> load = ctrl->LoadTutorial();
    // The object goes while the load is still under way. The task must nevertheless run to its
    // end, because the wait below depends on its completion.
    engine::Destroy(ctrl->sceneObject());
    ASSERT_TRUE(StepUntilWithin([&] { return load.IsCompleted(); }));
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(GameState::GetGameMode(), GameMode::Tutorial) << "the tutorial itself is still set up";
}

}  // namespace
}  // namespace lexiburst
