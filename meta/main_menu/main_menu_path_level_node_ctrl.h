#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "meta/main_menu/main_menu_path_node.h"
#include "round/level/level_data_model.h"
#include "round/difficulty/level_difficulty_lobby_visual_ctrl.h"

namespace lexiburst {

// One level on the path: its number, whether it is open, and the way into it.
class MainMenuPathLevelNodeCtrl : public MainMenuPathNode {
public:
    engine::Ref<engine::Text> levelNumberText;
    engine::Ref<engine::SceneObject> unlockedParent;
    engine::Ref<engine::SceneObject> lockedParent;
    // Shows the level's difficulty badge; absent when the level has none.
    engine::Ref<LevelDifficultyLobbyVisualCtrl> difficultyVisualCtrl;
    engine::Ref<engine::SceneObject> currentLevelVfx;
    engine::Event<> onPlayLevel;

    void Configure(std::shared_ptr<LevelDataModel> level, int chapterIndex, int levelIndex, int totalLevelIdx);
    // Levels below the saved progress are done, the one at it is open with
    // its onward path locked, later ones are locked.
    void SetLocked();
    // Does nothing on a locked node outside debug mode.
    void PlayLevel();

    bool IsLocked() const { return isLocked; }
    // The level the node was configured with; none before.
    const std::shared_ptr<LevelDataModel>& Level() const { return _levelDataModel; }
    int ChapterIdx() const { return _chapterIdx; }
    int LevelIdx() const { return _levelIdx; }
    int TotalLevelIdx() const { return _totalLevelIdx; }

private:
    std::shared_ptr<LevelDataModel> _levelDataModel;
    int _chapterIdx = 0;
    int _levelIdx = 0;
    int _totalLevelIdx = 0;
    bool isLocked = true;
};

}  // namespace lexiburst
