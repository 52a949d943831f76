/*
 * Plays a level once per seed, sums up the rounds, and prints rounds as a fixed-width table.
 * PlayLevel keeps every round in its summary, so those rounds can be handed straight to
 * PrintRoundsTable.
 */
#include "tools/lexiburst-levels/bot_play.h"

#include <algorithm>
#include <cstdio>

namespace lexiburst::tools {

BotLevelSummary BotPlay::PlayLevel(int level, unsigned firstSeed, unsigned lastSeed) {
    BotLevelSummary summary;
    std::vector<int> moves;
    std::vector<int> spare;
    // Both seeds are included; a first seed above the last plays nothing and leaves the summary at
    // its defaults.
    for (unsigned seed = firstSeed; seed <= lastSeed; ++seed) {
        auto round = _rounds.Play(level, seed);
        summary.movesBudget = round.movesBudget;
        moves.push_back(round.movesUsed);
        if (round.won) {
            ++summary.wins;
            spare.push_back(round.movesBudget - round.movesUsed);
        } else if (summary.lossReason.empty()) {
            summary.lossReason = "seed " + std::to_string(seed) + (round.ended ? " ended with " : " stopped at ");
            for (std::size_t i = 0; i < round.missions.size(); ++i)
                summary.lossReason += (i ? ", " : "") + round.missions[i];
        }
        // Moved last, because the lines above still read the round.
        summary.rounds.push_back(std::move(round));
    }
    if (!moves.empty()) {
        std::sort(moves.begin(), moves.end());
        // An even count takes the upper of the two middle values: 10, 12, 14, 20 gives 14.
        summary.medianMovesUsed = moves[moves.size() / 2];
    }
    // Without a win both figures stay 0, which looks the same as wins with no move to spare, so
    // read them along with wins.
    if (!spare.empty()) {
        summary.fewestSpare = *std::min_element(spare.begin(), spare.end());
        summary.mostSpare = *std::max_element(spare.begin(), spare.end());
    }
    return summary;
}

void PrintRoundsTable(const std::vector<app::PlayerBotRound>& rounds, bool header, std::ostream& out) {
    char line[160];
    if (header) {
        std::snprintf(line, sizeof line, "%-5s %4s %-4s %7s %5s %5s  %s\n", "level", "seed", "end", "moves", "words",
                      "stuck", "missions");
        out << line;
    }
    for (const auto& round : rounds) {
        const std::string moves = std::to_string(round.movesUsed) + "/" + std::to_string(round.movesBudget);
        const char* end = round.won ? "won" : round.ended ? "lost" : "open";
        std::string missions;
        for (std::size_t i = 0; i < round.missions.size(); ++i) missions += (i ? ", " : "") + round.missions[i];
        std::snprintf(line, sizeof line, "%-5d %4u %-4s %7s %5d %5d  ", round.level, round.seed, end, moves.c_str(),
                      round.figures.wordsPlayed, round.figures.stuckTurns);
        // The missions have no fixed length, so they bypass the fixed line buffer, where snprintf
        // would cut them.
        out << line << missions << "\n";
        for (const auto& error : round.errors) out << "      error: " << error << "\n";
        if (round.figures.emptyCellBoards > 0)
            out << "      the cell " << round.figures.firstEmptyCell << " stayed empty after the board settled\n";
    }
    out.flush();
}

}  // namespace lexiburst::tools
