#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "round/difficulty/level_difficulty_visual_data.h"

namespace engine {
class Image;
class Renderer;
class SceneObject;
}  // namespace engine

namespace lexiburst {

// Dresses its objects in the look of a level difficulty; at start in the
// active level's, unless told otherwise.
class LevelDifficultyBaseVisualCtrl : public engine::Behaviour {
public:
    bool applyAtStart = true;
    // Shown for a difficulty with a look of its own, hidden otherwise.
    std::vector<engine::Ref<engine::SceneObject>> objectsToEnable;

    // A tag without a look of its own takes the normal difficulty's.
    void Apply(const std::string& tag);

    const std::shared_ptr<LevelDifficultyVisualData>& CurrentVisualData() const { return _currentVisualData; }

protected:
    void Start() override;
    virtual void SetVisuals(const std::string& tag) = 0;

    std::shared_ptr<LevelDifficultyVisualData> _currentVisualData;
};

// The gameplay background: its sprites' gradient.
class LevelDifficultyGameVisualCtrl : public LevelDifficultyBaseVisualCtrl {
public:
    std::vector<engine::Ref<engine::Renderer>> backgroundGradientSprites;

protected:
    void SetVisuals(const std::string& tag) override;
};

// Panels in play: badge materials, panel colours and gradient backgrounds.
class LevelDifficultyUiVisualCtrl : public LevelDifficultyBaseVisualCtrl {
public:
    std::vector<engine::Ref<engine::Image>> difficultyMaterialImages;
    std::vector<engine::Ref<engine::Image>> panelColorImages;
    std::vector<engine::Ref<engine::Image>> backgroundGradientImages;

protected:
    void SetVisuals(const std::string& tag) override;
};

}  // namespace lexiburst
