#pragma once

#include <memory>

#include "board/model/played_word_data_model.h"
#include "engine/scene/routine.h"

namespace lexiburst {

// Runs the turn of an accepted played word: events, the mechanic spawns its
// length earns, the board's clear, combo and scores, moves, player
// statistics, the level-end check and the reset of the word displays.
// Main thread.
struct PlayWordCmd {
    // Nothing for none; otherwise starts the turn on the shared routine host
    // and returns at once (the turn runs up to its first wait first).
    static void Execute(const std::shared_ptr<PlayedWordDataModel>& playedWord);

    // FinalScore: the score times the multiplier mechanic's multiplier (the
    // whole clear's or the path's, as configured) when that mechanic
    // multiplies scores; else the score. Saturates rather than wrapping.
    static void CalculateFinalScore(PlayedWordDataModel& playedWord);
    // Queues on the generator one spawn of each enabled mechanic kind that
    // the level spawns and whose spawn configuration asks for words of at
    // most this length.
    static void QueueMechanicSpawnsFromPlayedWord(const PlayedWordDataModel& playedWord);
    // The player's records, overall and per period; marked for saving.
    static void UpdatePlayerStats(const PlayedWordDataModel& playedWord);

    static engine::Routine PlayRoutine(std::shared_ptr<PlayedWordDataModel> playedWord);
};

}  // namespace lexiburst
