#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/player_bot_rounds.h"

namespace lexiburst::tools {

// One level's rounds over a range of seeds.
struct BotLevelSummary {
    std::vector<app::PlayerBotRound> rounds;
    int wins = 0;
    int movesBudget = 0;
    int medianMovesUsed = 0;  // over every round, won or lost
    int fewestSpare = 0;      // over the won rounds
    int mostSpare = 0;
    // How the lost rounds ended, for a level that loses: the missions of
    // the first lost round.
    std::string lossReason;
};

// The player bot playing the packaged levels in the real game, headless.
class BotPlay {
public:
    explicit BotPlay(const std::filesystem::path& resources, bool echoLog = false) : _rounds(resources, echoLog) {}

    const std::string& startError() const { return _rounds.startError(); }
    int LevelCount() const { return _rounds.LevelCount(); }
    BotLevelSummary PlayLevel(int level, unsigned firstSeed, unsigned lastSeed);

private:
    app::PlayerBotRounds _rounds;
};

// The rounds as the `play` table prints them: level, seed, won or lost,
// moves used of the budget, the missions' progress, words played, stuck
// turns. The header first when asked.
void PrintRoundsTable(const std::vector<app::PlayerBotRound>& rounds, bool header, std::ostream& out);

}  // namespace lexiburst::tools
