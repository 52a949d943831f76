#pragma once

#include <set>
#include <vector>

#include "board/tiles/tile_component.h"
#include "board/validation/word_state.h"

namespace lexiburst {

// One coloured frame of a tile's highlight. The highlight part paints it in
// its container's state and tells it each word state; the kinds of frame
// decide how they show it.
class TileHighlighterInstanceCtrl : public TileComponent {
public:
    // States for which this frame stops its container's walk: the frames
    // before it keep what they show.
    std::vector<WordState> priorityWordStates;
    // States in which the frame shows.
    std::set<WordState> matchedWordStates;

    virtual bool IsEnabled() const { return enabled(); }
    // Registers the states in which the frame shows.
    virtual void InitialiseFromConfigs(WordState configState, const std::vector<WordState>& matchedStates);
    // Shows or hides the frame's object.
    virtual void SetActive(bool active);
    virtual void Highlight(WordState wordState) = 0;
    virtual bool ShouldTakePriority(WordState wordState) const;
    virtual void RegisterMatchedWordState(const std::vector<WordState>& states);
    virtual bool MatchesWordState(WordState state) const { return matchedWordStates.contains(state); }
};

}  // namespace lexiburst
