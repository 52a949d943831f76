#pragma once

#include "board/tiles/tile_component.h"
#include "board/validation/word_state.h"

namespace lexiburst {

// The coloured frames of a traced tile by word state. The frames are the
// tile visuals' work, which overrides these; this form keeps the state.
class TileHighlightCtrl : public TileComponent {
public:
    virtual void InitialiseFromConfigs() { Highlight(WordState::None); }
    virtual void Highlight(WordState wordState) { _state = wordState; }
    virtual void SetHighlightActive(bool value) { _active = value; }

    WordState CurrentState() const { return _state; }
    bool HighlightActive() const { return _active; }

private:
    WordState _state = WordState::None;
    bool _active = true;
};

}  // namespace lexiburst
