/*
 * Fans a word state out to a traced tile's frames, container by container. Initialisation
 * registers each frame's matched states first, so the None pass that ends it already works with
 * them.
 */
#include "board/tiles/tile_highlight_ctrl.h"

namespace lexiburst {

void TileHighlightCtrl::OnConfigured() {
    for (const auto& container : highlightContainers) {
        for (const auto& instance : container.instanceCtrls) {
            if (TileHighlighterInstanceCtrl* frame = instance.Get()) frame->Configure(tile());
        }
    }
}

void TileHighlightCtrl::InitialiseFromConfigs() {
    for (const auto& container : highlightContainers) {
        for (const auto& instance : container.instanceCtrls) {
            if (TileHighlighterInstanceCtrl* frame = instance.Get())
                frame->InitialiseFromConfigs(container.configState, container.matchedStates);
        }
    }
    Highlight(WordState::None);
}

void TileHighlightCtrl::Highlight(WordState wordState) {
    _state = wordState;
    for (const auto& container : highlightContainers) {
        for (auto it = container.instanceCtrls.rbegin(); it != container.instanceCtrls.rend(); ++it) {
            TileHighlighterInstanceCtrl* frame = it->Get();
            if (!frame || !frame->IsEnabled()) continue;
            frame->Highlight(wordState);
            // The frame is told the state before it is asked, so the one that ends the walk has
            // taken it too. With frames A, B, C and B taking priority, C and B are told and A is
            // not.
            if (frame->ShouldTakePriority(wordState)) break;
        }
    }
}

void TileHighlightCtrl::SetHighlightActive(bool value) { Highlight(value ? WordState::Correct : WordState::None); }

}  // namespace lexiburst
