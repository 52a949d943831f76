/*
 * Plays an accepted word as one coroutine that hands the same record from step to step. Spawns are
 * queued first, then the board clears and refills while the routine waits; after that come the
 * final score, the level score, the move charge, the player's records and the level-end check. The
 * order matters because FinalScore must exist before the records read it, and the move is charged
 * before the end of the level is judged.
 */
#include "board/play/play_word_cmd.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <utility>

#include "board/combo/combo_state.h"
#include "board/events/game_events.h"
#include "board/generation/board_generator.h"
#include "board/generation/mechanic_spawn_queries.h"
#include "board/input/gameplay_tile_input_manager.h"
#include "board/moves/level_moves_state.h"
#include "board/play/get_best_word_today_qry.h"
#include "board/play/played_word_board.h"
#include "board/scoring/level_score_state.h"
#include "engine/core/log.h"
#include "foundation/start_up/game_state.h"
#include "foundation/waits/coroutine_helper.h"
#include "mechanics/config/get_config_for_mechanic_qry.h"
#include "mechanics/config/level_mechanic_config_data_models.h"
#include "meta/progress/player_stats_progression_service.h"
#include "round/level/level_state.h"
#include "round/level_end/check_level_end_conditions_cmd.h"

namespace lexiburst {

namespace {

// The product of two ints fits in 64 bits, so it can be clamped after multiplying.
int SaturatingProduct(int a, int b) {
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    return static_cast<int>(
        std::clamp<std::int64_t>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void UpdatePeriod(PeriodicallyTrackedStats& period, const std::string& word, int finalScore, int combo) {
    period.longestWordPlayed = GetBestWordTodayQry::Execute(period.longestWordPlayed, word);
    // The strict comparison lets the earlier word keep the record on an equal score, whereas the
    // longest word above passes to the newer one on a full tie.
    if (period.highestScorePlayed < finalScore) {
        period.highestScoreWordPlayed = word;
        period.highestScorePlayed = finalScore;
    }
    period.highestCombo = std::max(period.highestCombo, combo);
}

}  // namespace

void PlayWordCmd::Execute(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    // PlayRoutine dereferences the word without checking it, so none is turned away here.
    if (!playedWord) return;
    CoroutineHelper::Instance().StartRoutine(PlayRoutine(playedWord));
}

// The pointer is taken by value so that the coroutine's own frame keeps the word alive across the
// wait; a reference could dangle once Execute has returned.
engine::Routine PlayWordCmd::PlayRoutine(std::shared_ptr<PlayedWordDataModel> playedWord) {
    GameEvents::PlayedWordStarted.Raise(playedWord);
    // Whatever goes wrong inside the turn, it still finishes: the tracing
    // input stays blocked until PlayedWordFinished, so a lost finish would
    // freeze the game.
    try {
        // Queued before the board's turn, which includes the refill, so the spawns are already
        // waiting in the generator by then.
        QueueMechanicSpawnsFromPlayedWord(*playedWord);
        if (auto* board = PlayedWordBoard::Current()) co_await board->PlayWord(playedWord);

        const GameMode mode = GameState::GetGameMode();
        if (mode == GameMode::Level || mode == GameMode::CustomLevel) {
            // Only the level modes advance the combo. It happens before UpdatePlayerStats reads
            // the current combo for the records.
            ComboState::PlayWord(playedWord);
            CalculateFinalScore(*playedWord);
            LevelScoreState::PlayWord(playedWord);
        } else {
            CalculateFinalScore(*playedWord);
            // The tutorial's last word is played against the first level's
            // missions and moves once that level is loaded: it spends one of
            // the level's moves, so its points count for the level too.
            if (mode == GameMode::Tutorial && LevelState::ActiveLevel()) LevelScoreState::PlayWord(playedWord);
        }
        // Moves are charged in every mode, and ahead of the level-end check so that it runs with
        // this word already paid for.
        LevelMovesState::PlayWord(playedWord);
        UpdatePlayerStats(*playedWord);
        CheckLevelEndConditionsCmd::Execute();
        if (auto* input = GameplayTileInputManager::Instance())
            input->RefreshCurrentWordText(nullptr, WordState::None);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "PlayWordCmd");
    }
    // These stand after the catch block so that a failed turn reaches them as well.
    GameEvents::ClearTargetWordText.Raise();
    GameEvents::PlayedWordFinished.Raise(playedWord);
}

// Expects the multipliers to be collated already. A score of 20 with a path multiplier of 2 and a
// total of 6 becomes 120 when the total is configured, else 40; with the mechanic off it stays 20.
void PlayWordCmd::CalculateFinalScore(PlayedWordDataModel& playedWord) {
    const auto config = GetConfigForMechanicQry::Execute<MultiplierConfigDataModel>(MechanicType::Multiplier);
    if (config && config->enabled && config->multipliesScore) {
        playedWord.FinalScore = SaturatingProduct(
            playedWord.score, config->scoreUsesTotalMultiplier ? playedWord.multiplier : playedWord.wordMultiplier);
    } else {
        playedWord.FinalScore = playedWord.score;
    }
}

void PlayWordCmd::QueueMechanicSpawnsFromPlayedWord(const PlayedWordDataModel& playedWord) {
    // Spawning needs both the queries and the generator; if either is absent, the turn goes on
    // without queuing.
    const IMechanicSpawnQueries* queries = MechanicSpawnQueries::Current();
    BoardGenerator* generator = BoardGenerator::Instance();
    if (!queries || !generator) return;
    const auto length = static_cast<std::int64_t>(playedWord.word.size());
    for (const auto& config : queries->MechanicConfigs()) {
        if (!config || !config->enabled) continue;
        const MechanicType type = config->MechanicType();
        if (type == MechanicType::None || !queries->IsSpawnEnabledForLevel(type)) continue;
        const auto& spawn = config->spawnConfig;
        if (!spawn || !spawn->enabled || !spawn->queueSpawnFromPlayedWordLength) continue;
        // A minimum of 5 admits a word of five characters and turns away one of four. Each kind is
        // judged by itself, so one long word can queue several.
        if (spawn->queueSpawnMinWordLength > length) continue;
        generator->QueueTileMechanicToGenerate(type, queries->CalculateMechanicSpawnValue(type));
    }
}

void PlayWordCmd::UpdatePlayerStats(const PlayedWordDataModel& playedWord) {
    const auto& stats = PlayerStatsProgressionService::ProgressionData();
    if (!stats) return;
    const std::string& word = playedWord.word;
    const int combo = ComboState::CurrentCombo();
    stats->wordsPlayed.insert(word);
    // The overall record changes only for a strictly longer word. The periods below also weigh
    // letter scores at equal length, so the two can name different words.
    if (word.size() > stats->longestWordPlayed.size()) stats->longestWordPlayed = word;
    if (stats->highestScorePlayed < playedWord.FinalScore) {
        stats->highestScoreWordPlayed = word;
        stats->highestScorePlayed = playedWord.FinalScore;
    }
    stats->highestCombo = std::max(stats->highestCombo, combo);
    for (PeriodicallyTrackedStats* period :
         {&stats->dailyStats, &stats->weeklyStats, &stats->monthlyStats, &stats->yearlyStats})
        UpdatePeriod(*period, word, playedWord.FinalScore, combo);
    PlayerStatsProgressionService::ProgressionService().MarkSaveDirty(false);
}

}  // namespace lexiburst
