#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/renderer.h"
#include "mechanics/config/level_mechanic_config_data_models.h"
#include "mechanics/grid_items/mechanic_tile_highlighter_instance_ctrl.h"

namespace lexiburst {

// Tints a traced letter apple by the word's state: its letter's style and
// the apple's colour from the kind's visual data, and a circle under it in
// the colour the trace line has for that state.
class LetterAppleTileHighlighterInstanceCtrl : public MechanicTileHighlighterInstanceCtrl {
public:
    std::shared_ptr<LetterAppleConfigDataModel> letterAppleConfigDataModel;
    std::vector<engine::Ref<engine::SpriteRenderer>> appleTintSprites;
    engine::Ref<engine::SpriteRenderer> selectionCircle;

    lexiburst::MechanicType MechanicType() const override { return MechanicType::LetterApple; }
    // Takes the states only while letter apples are switched on.
    void InitialiseFromConfigs(WordState configState, const std::vector<WordState>& matchedStates) override;
    void SetActive(bool active) override;
    void Highlight(WordState wordState) override;
};

}  // namespace lexiburst
