#pragma once

#include <memory>

#include "app/gameplay_board_layout.h"
#include "board/invisible_hand/invisible_hand_clock.h"
#include "engine/core/reset_registry.h"

namespace lexiburst::app {

// The time the invisible hand's worker waits on for the board to settle:
// the steady clock unless set. A run that steps game time faster than the
// wall clock (the player bot's rounds) sets one that follows its frames, so
// the waits last as long in game time as in a window.
struct GameplayBoardClock {
    static inline std::shared_ptr<IInvisibleHandClock> invisibleHand;

private:
    static inline const bool _reset = engine::ResetRegistry::Register([] { invisibleHand.reset(); });
};

// The board and what plays on it: the tile pool, the board manager with its
// clearing, the generator drawing letters (refills searched by the invisible
// hand), the word finder and hint, the clear preview and the tracing input
// with its drag sounds, seen through the layout's camera.
void BuildGameplayBoard(const GameplayBoardLayout& layout);

}  // namespace lexiburst::app
