#pragma once

#include "board/validation/word_state.h"

namespace lexiburst {

// What one change of the traced word does to the drag sounds: the rung to
// play (1 to 10 for tileDrag01 to tileDrag10, 0 for none), whether a low
// camera shake and the haptic go with it, and the ladder's counters after
// the change.
struct TileDragSoundStep {
    int sound = 0;
    bool cameraShake = false;
    bool haptic = false;
    int tileDragWordLegth = 0;
    int consecutiveWordCount = 0;
};

// The drag sound ladder. A growing word climbs a rung per letter, a
// shrinking one steps down; an incorrect word plays nothing but still moves
// the counters, and a word in state None changes nothing at all. Pure.
TileDragSoundStep StepTileDragSound(int wordLength, WordState state, int tileDragWordLegth,
                                    int consecutiveWordCount);

}  // namespace lexiburst
