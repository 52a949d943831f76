/*
 * Loads the real gameplay scene with the on-screen debug flag already stored and checks that the
 * debug texts show only when the host reports debug mode as well. A test that wants debug mode
 * calls EnterDebugMode first; LoadGameplay then registers the scenes, loads the levels and waits
 * for tiles. WordGenLabel and TileLabelsShown read the loaded scene, so they are of use only after
 * that. One test expects hidden labels and a hidden console, the other visible labels and a scene
 * load listed in the console.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/boot_scene.h"
#include "app/gameplay_scene.h"
#include "board/tiles/tile_debug_ctrl.h"
#include "debug/console/in_game_debug_console_manager.h"
#include "debug/console/in_game_log_console_ctrl.h"
#include "debug/on_screen/gameplay_debug_ui_ctrl.h"
#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/text.h"
#include "host_bridge/host/is_debug_mode_enabled_qry.h"
#include "mechanics/tutorial/tutorial_state.h"
#include "meta/levels/level_pack_lines.h"
#include "meta/levels/load_levels.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using engine::SceneObject;
using lexiburst::test::EngineTest;

// The real gameplay scene of the first level with the on-screen debug flag
// stored by an earlier run, as a tester's device keeps it.
class GameplayDebugTest : public EngineTest {
protected:
    void SetUp() override { engine::StoredSettings::SetInt("game.OnScreenDebugEnabled", 1); }

    // Debug mode as the host's app information reports it for a tester's
    // device, after a fetched "debug" record.
    void EnterDebugMode() {
        lexiburst::HostBuilder* builder = lexiburst::test::CreateHostBuilder();
        ASSERT_TRUE(lexiburst::test::BringUp(*builder));
        // Starts from the bundled config and replaces its "debug" record alone, so every other
        // record reaches the provider as it was.
        auto document = nlohmann::ordered_json::parse(engine::Resources::LoadText("RemoteConfig").value());
        document["debug"] = {{"enabled", true}};
        builder->RemoteConfigProvider()->HandleFetchedConfig(document.dump());
        ASSERT_TRUE(lexiburst::IsDebugModeEnabledQry::Execute());
    }

    void LoadGameplay() {
        lexiburst::app::RegisterScenes(7);
        lexiburst::TutorialState::SetHasCompletedTutorial(true);
        const auto chapterSet = engine::Resources::LoadText("_ProjectResources/OfflineData/OfflineChapterset");
        ASSERT_TRUE(chapterSet);
        ASSERT_TRUE(lexiburst::LoadLevels(lexiburst::SplitLevelPackLinesDroppingEmpty(*chapterSet), 0));
        engine::SceneManager::LoadScene(lexiburst::app::kGameplaySceneName);
        // Tiles are awaited for at most 600 frames. A failed ASSERT ends this helper but not the
        // test that called it, which is why the tests check the label and the tile list again
        // before using them.
        ASSERT_TRUE(StepUntil([] { return !engine::FindObjectsOfType<lexiburst::TileDebugCtrl>().empty(); }, 600));
        StepFrames(2);
    }

    static engine::Text* WordGenLabel() {
        auto* debug = lexiburst::GameplayDebugUICtrl::Instance();
        return debug ? debug->wordGenDebugText.Get() : nullptr;
    }

    // Whether each tile's debug label is let through by its gate and its
    // own parent (the tile's face shows once the board has turned over).
    static std::vector<bool> TileLabelsShown() {
        // One entry per tile controller. A missing label or parent leaves the gate null, so that
        // tile counts as not shown and the later dereferences are never reached.
        std::vector<bool> shown;
        for (auto* tile : engine::FindObjectsOfType<lexiburst::TileDebugCtrl>()) {
            engine::Text* label = tile->debugText.Get();
            SceneObject* labelParent = label ? label->sceneObject()->parent() : nullptr;
            SceneObject* gate = labelParent ? labelParent->parent() : nullptr;
            shown.push_back(gate && gate->activeSelf() && labelParent->activeSelf() && label->sceneObject()->activeSelf());
        }
        return shown;
    }
};

TEST_F(GameplayDebugTest, OutsideDebugModeTheStoredFlagShowsNoDebugText) {
    LoadGameplay();
    engine::Text* label = WordGenLabel();
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->sceneObject()->activeSelf());
    const std::vector<bool> tiles = TileLabelsShown();
    // none_of is true for an empty range, so without a tile the next check would prove nothing.
    ASSERT_FALSE(tiles.empty());
    EXPECT_TRUE(std::none_of(tiles.begin(), tiles.end(), [](bool shown) { return shown; }));
    // The tile still follows the flag alone; the gate around it stays shut.
    for (auto* tile : engine::FindObjectsOfType<lexiburst::TileDebugCtrl>()) EXPECT_TRUE(tile->debugActive);
    auto* console = lexiburst::InGameDebugConsoleManager::Instance();
    ASSERT_TRUE(console);
    EXPECT_FALSE(console->parent.Get()->activeSelf()) << "the console is hidden by default";
}

TEST_F(GameplayDebugTest, InDebugModeTheLabelsShowAndTheConsoleListsTheSceneLoad) {
    // Debug mode has to be on before the scene loads, so the scene is built and updated under it
    // from its first frame.
    EnterDebugMode();
    LoadGameplay();
    engine::Text* label = WordGenLabel();
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->sceneObject()->activeSelf());
    const std::vector<bool> tiles = TileLabelsShown();
    ASSERT_FALSE(tiles.empty());
    EXPECT_TRUE(std::all_of(tiles.begin(), tiles.end(), [](bool shown) { return shown; }));
    engine::Text* tileLabel = engine::FindObjectsOfType<lexiburst::TileDebugCtrl>().front()->debugText.Get();
    EXPECT_TRUE(tileLabel->text.starts_with("c: ")) << tileLabel->text;

    auto* console = lexiburst::InGameDebugConsoleManager::Instance();
    ASSERT_TRUE(console);
    // The console starts hidden, so a single toggle opens it; a frame then runs before its lines
    // are read.
    console->ToggleActive();
    StepFrame();
    auto* list = console->parent.Get()->GetComponent<lexiburst::InGameLogConsoleCtrl>();
    ASSERT_TRUE(list);
    const std::vector<std::string> lines = list->ShownLines();
    // The search compares whole lines: level, tag and scene name must all match exactly.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[Info] [App] Scene loaded: Lexiburst-Gameplay2D"), lines.end());
}

}  // namespace
