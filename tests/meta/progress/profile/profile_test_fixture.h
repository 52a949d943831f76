#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/random.h"
#include "engine/media/sprite_atlas.h"
#include "meta/progress/player_stats_progression_data_model.h"
#include "meta/progress/profile/profile_visual_data_model.h"
#include "tests/support/engine_test.h"

namespace engine {
class Canvas;
}

namespace lexiburst {
class EditProfileUIPanelCtrl;
class GenericTextInputPopupUIPanel;
class UIManager;
class UserProfileUIPanelCtrl;
}  // namespace lexiburst

namespace lexiburst::test {

// A scene with the profile's visual record over a small atlas of three
// pictures, "a(Clone)", "b" and "c", the player statistics of the test's data
// folder and the shared random generator seeded.
class ProfileTest : public EngineTest {
protected:
    ProfileTest();

    static std::shared_ptr<engine::SpriteAtlas> MakeAtlas();
    // The visual record the scene serves, for a test to change.
    std::shared_ptr<ProfileVisualDataModel> visual;

    static const std::shared_ptr<PlayerStatsProgressionDataModel>& Stats();
    // The saved player statistics as they stand on disk.
    std::string SavedStats();
    // Levels completed so far.
    static void SetLevelsCompleted(int levels);

    // The panels as the menu has them, each with all its fields, under a
    // canvas whose manager is made by MakePanels.
    void MakePanels();
    engine::Canvas* canvas = nullptr;
    UIManager* manager = nullptr;
    GenericTextInputPopupUIPanel* textInput = nullptr;
    UserProfileUIPanelCtrl* profilePanel = nullptr;
    EditProfileUIPanelCtrl* editPanel = nullptr;
};

}  // namespace lexiburst::test
