#pragma once

#include <vector>

#include "board/tiles/tile_component.h"
#include "board/tiles/tile_highlighter_instance_ctrl.h"
#include "board/validation/word_state.h"
#include "engine/scene/object.h"

namespace lexiburst {

// A group of frames painted in one state and shown in some states.
struct HighlightContainer {
    WordState configState = WordState::None;
    std::vector<WordState> matchedStates;
    std::vector<engine::Ref<TileHighlighterInstanceCtrl>> instanceCtrls;  // gone entries are skipped
};

// The coloured frames of a traced tile by word state.
class TileHighlightCtrl : public TileComponent {
public:
    std::vector<HighlightContainer> highlightContainers;

    // Configures every frame of every container with this part's tile.
    void OnConfigured() override;
    // Paints each frame in its container's state, then highlights None.
    virtual void InitialiseFromConfigs();
    // Each container walks its frames from the last to the first, skipping
    // disabled ones; a frame that takes priority for the state ends its
    // container's walk.
    virtual void Highlight(WordState wordState);
    // Correct for true, None for false.
    virtual void SetHighlightActive(bool value);

    // The state last highlighted.
    WordState CurrentState() const { return _state; }

private:
    WordState _state = WordState::None;
};

}  // namespace lexiburst
