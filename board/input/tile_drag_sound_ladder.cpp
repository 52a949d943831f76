/*
 * Turns a change in word length into a sound rung, with the run counter as the position on the
 * ladder. A first letter plays rung 1 and sets the counter to 1; a second plays rung 2 and makes
 * it 2; dropping that letter plays rung 1 again.
 */
#include "board/input/tile_drag_sound_ladder.h"

namespace lexiburst {

namespace {

void Climb(TileDragSoundStep& step, int rung) {
    // The counter here is the one before the change, so 8 gives sound 9 and anything above stays
    // at 10.
    if (rung <= 8) {
        step.sound = (rung < 1 ? 1 : rung) + 1;
    } else {
        step.sound = 10;
    }
    step.cameraShake = rung >= 5;
    step.haptic = true;
}

void Descend(TileDragSoundStep& step, int rung) {
    if (rung <= 2) {
        step.sound = 1;
    } else if (rung <= 4) {
        step.sound = rung - 1;
    } else if (rung <= 8) {
        step.sound = rung - 1;
        step.cameraShake = true;
    } else {
        step.sound = 8;
        step.cameraShake = true;
    }
    step.haptic = true;
}

}  // namespace

TileDragSoundStep StepTileDragSound(int wordLength, WordState state, int tileDragWordLegth,
                                    int consecutiveWordCount) {
    TileDragSoundStep step;
    step.tileDragWordLegth = tileDragWordLegth;
    step.consecutiveWordCount = consecutiveWordCount;
    if (state == WordState::None) return step;

    const bool incorrect = state == WordState::Incorrect;
    if (tileDragWordLegth == 0 && !incorrect && wordLength > 0) {
        step.tileDragWordLegth = wordLength;
        step.consecutiveWordCount = 1;
        step.sound = 1;
        step.haptic = true;
        return step;
    }
    if (!incorrect && wordLength == tileDragWordLegth) return step;

    if (!incorrect) {
        if (wordLength > tileDragWordLegth) {
            Climb(step, consecutiveWordCount);
        } else {
            Descend(step, consecutiveWordCount);
        }
    }
    // Runs for incorrect words too, and moves the counter one step however many letters a back-up
    // dropped.
    if (wordLength > tileDragWordLegth) ++step.consecutiveWordCount;
    if (wordLength < tileDragWordLegth) --step.consecutiveWordCount;
    step.tileDragWordLegth = wordLength;
    return step;
}

}  // namespace lexiburst
