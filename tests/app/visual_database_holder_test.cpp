#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/boot_scene.h"
#include "engine/render_sdl/sdl_image_decoder.h"
#include "engine/scene/scene_manager.h"
#include "presentation/visual_data/visual_data_queries.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;

class VisualDatabaseHolderTest : public test::EngineTest {};

// Every scene reads its looks from its own holder, filled from the packaged index.
TEST_F(VisualDatabaseHolderTest, TheSplashSceneHoldsThePackagedDatabases) {
    // The splash draws the packaged UI art, decoded as the game decodes it.
    engine::InstallSdlImageDecoder();
    app::RegisterScenes();
    engine::SceneManager::LoadScene(app::kSplashSceneName);
    const auto sounds = GetVisualDatabaseQry::Execute(VisualDataConstants::SoundConfigDatabase);
    ASSERT_TRUE(sounds);
    EXPECT_EQ(sounds->VisualDatabaseID(), "SoundConfigDatabase");
    EXPECT_EQ(log().Messages(LogLevel::Error), std::vector<std::string>{});
}

TEST_F(VisualDatabaseHolderTest, ALoadedSceneHoldsItsOwnDatabasesAfterThePreviousSceneWent) {
    app::RegisterScenes();
    engine::SceneManager::LoadScene(app::kBootSceneName);
    ASSERT_TRUE(GetVisualDatabaseQry::Execute(VisualDataConstants::SoundConfigDatabase));
    engine::SceneManager::LoadScene(app::kSplashSceneName);
    StepFrame();
    auto* holder = VisualDatabaseScriptableObjectManager::Instance();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->sceneObject()->scene(), &engine::SceneManager::GetActiveScene());
    EXPECT_TRUE(GetVisualDatabaseQry::Execute(VisualDataConstants::SoundConfigDatabase));
}

}  // namespace
}  // namespace lexiburst
