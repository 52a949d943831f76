#pragma once

#include <optional>
#include <vector>

#include "board/tiles/tile_highlighter_instance_ctrl.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/ui/renderer.h"

namespace lexiburst {

// The plain frame: a tile-coloured and an input-coloured sprite, painted in
// its container's state and shown in the matched states.
class DefaultTileHighlighterInstanceCtrl : public TileHighlighterInstanceCtrl {
public:
    engine::Ref<engine::SpriteRenderer> tileHighlight;   // may be absent
    engine::Ref<engine::SpriteRenderer> inputHighlight;  // may be absent

    bool IsEnabled() const override { return true; }
    void InitialiseFromConfigs(WordState configState, const std::vector<WordState>& matchedStates) override;
    void Highlight(WordState wordState) override;

    // Each leaves its sprite as it was when there is no colour config.
    void SetTileColor(WordState state);
    void SetInputColor(WordState state);
    // None without a colour config; None paints like PartiallyCorrect, and a
    // state the configs do not know is white.
    static std::optional<engine::Color> GetTileColorForHighlightState(WordState state);
    static std::optional<engine::Color> GetInputColorForHighlightState(WordState state);
};

}  // namespace lexiburst
