/*
 * Checks the on-screen log console from the logging call to the lines shown. A sink records log
 * lines from any thread, even before a console exists; the console, shown and hidden by its
 * manager, draws them on the main thread when a frame runs. Tests therefore step a frame between
 * logging and reading the shown lines.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "debug/console/in_game_debug_console_manager.h"
#include "debug/console/in_game_log.h"
#include "debug/console/in_game_log_console_ctrl.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::SceneObject;

class OnScreenDebugConsoleTest : public test::EngineTest {
protected:
    // Installed before a test logs anything, so lines written before MakeConsole are recorded too.
    void SetUp() override { InGameLog::Install(); }

    // The console as the scenes build it: hidden under its manager.
    void MakeConsole() {
        SceneObject* root = engine::CreateUIObject("InGameDebugConsole");
        // The root stays inactive while the parts are put together, so the manager and the console
        // have their references set by the time it is activated.
        root->SetActive(false);
        manager = root->AddComponent<InGameDebugConsoleManager>();
        SceneObject* panel = engine::CreateUIObject("Panel", root);
        SceneObject* content = engine::CreateUIObject("Content", panel);
        console = panel->AddComponent<InGameLogConsoleCtrl>();
        console->content = content->GetComponent<engine::RectTransform>();
        manager->parent = panel;
        // Hides the panel itself, so activating the root afterwards doesn't show the console.
        panel->SetActive(false);
        root->SetActive(true);
        StepFrame();
    }

    InGameDebugConsoleManager* manager = nullptr;
    InGameLogConsoleCtrl* console = nullptr;
};

TEST_F(OnScreenDebugConsoleTest, ToggleActiveShowsAndHidesTheConsole) {
    MakeConsole();
    SceneObject* panel = manager->parent.Get();
    EXPECT_FALSE(panel->activeSelf()) << "hidden until a debug tool shows it";
    manager->ToggleActive();
    EXPECT_TRUE(panel->activeSelf());
    manager->ToggleActive();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(OnScreenDebugConsoleTest, ItKeepsTheLast200LinesInOrderWithTheirLevels) {
    for (int i = 0; i < 250; ++i) engine::Log::Info("line " + std::to_string(i));
    engine::Log::Warning("careful");
    engine::Log::Error("broken");
    MakeConsole();
    manager->ToggleActive();
    StepFrame();
    const std::vector<std::string> shown = console->ShownLines();
    ASSERT_EQ(shown.size(), 200u);
    EXPECT_EQ(shown.front(), "[Info] line 52");
    EXPECT_EQ(shown[197], "[Info] line 249");
    EXPECT_EQ(shown[198], "[Warning] careful");
    EXPECT_EQ(shown.back(), "[Error] broken");
    // The content is sized to the number of lines kept, one line height for each.
    EXPECT_NEAR(console->content.Get()->sizeDelta().y, 200 * console->lineHeight, 1e-3f);
}

TEST_F(OnScreenDebugConsoleTest, LinesLoggedOnAWorkerThreadShowAfterTheNextFrame) {
    MakeConsole();
    manager->ToggleActive();
    StepFrame();
    // Other lines may have been logged already, so the test counts from here.
    const std::size_t before = console->ShownLines().size();
    std::thread worker([] {
        for (int i = 0; i < 3; ++i) engine::Log::Info("[Worker] step " + std::to_string(i));
    });
    worker.join();
    // The worker has finished by now, so its lines are logged; they still wait for the next frame
    // to be drawn.
    EXPECT_EQ(console->ShownLines().size(), before) << "nothing drawn off the main thread";
    StepFrame();
    const std::vector<std::string> shown = console->ShownLines();
    ASSERT_EQ(shown.size(), before + 3);
    EXPECT_EQ(shown.back(), "[Info] [Worker] step 2");
}

TEST_F(OnScreenDebugConsoleTest, ItHidesWhatTheAppKeepsOffItsConsoles) {
    // Registered before the line is logged. The match is replaced within the line and the rest of
    // the text stays readable.
    engine::Log::KeepOffConsole("device-secret-42");
    engine::Log::Info("[App] device device-secret-42 ready");
    MakeConsole();
    manager->ToggleActive();
    StepFrame();
    ASSERT_FALSE(console->ShownLines().empty());
    EXPECT_EQ(console->ShownLines().back(), "[Info] [App] device <hidden> ready");
}

TEST_F(OnScreenDebugConsoleTest, TheSinkIsAddedOnce) {
    // SetUp has already installed the sink; a second one would record the line twice and raise the
    // count by 2.
    InGameLog::Install();
    const std::uint64_t before = InGameLog::RecordedCount();
    engine::Log::Info("once");
    EXPECT_EQ(InGameLog::RecordedCount(), before + 1);
}

}  // namespace
}  // namespace lexiburst
