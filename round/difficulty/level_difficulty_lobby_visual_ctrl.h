#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "round/difficulty/level_difficulty_visual_data.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace lexiburst {

// A difficulty badge of the lobby: hidden for a difficulty without a look of
// its own, shown unlocked in the difficulty's material otherwise.
class LevelDifficultyLobbyVisualCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> lockedVisualParent;
    engine::Ref<engine::SceneObject> unlockedVisualParent;
    std::vector<engine::Ref<engine::Image>> difficultyMaterialImages;

    void SetVisual(const std::string& tag);

protected:
    virtual void SetUnlockedElements(const LevelDifficultyVisualData& /*visualData*/) {}
};

// The lobby's play button badge: the current level's difficulty and its text.
class LevelDifficultyLobbyButtonVisualCtrl : public LevelDifficultyLobbyVisualCtrl {
public:
    engine::Ref<engine::Text> difficultyTextField;

protected:
    void Start() override;
    void SetUnlockedElements(const LevelDifficultyVisualData& visualData) override;
};

}  // namespace lexiburst
