#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/player_bot.h"

namespace lexiburst::app {

// One round of a packaged level as the player bot played it.
struct PlayerBotRound {
    int level = 0;  // 1-based, as the README counts them
    unsigned seed = 0;
    bool ended = false;  // the round came to an end (won or lost)
    bool won = false;
    int movesUsed = 0;
    int movesBudget = 0;  // the level's moves
    // "Collect 6 ice 4/6", one per mission, in the level's order.
    std::vector<std::string> missions;
    PlayerBotCtrl::Figures figures;
    // Errors and exceptions the game logged while the round ran.
    std::vector<std::string> errors;
    long long frames = 0;
};

// The real game, headless on a manual clock at sixty frames a second of game
// time, stepped as fast as the machine goes: booted once on a fresh data
// folder (the tutorial behind it, the start's popup agreed to), then each
// round opens the gameplay scene on the level asked for, with the random
// generators seeded as `--seed` seeds them, and lets the player bot play it
// to its end. Each round starts alike: the level met for the first time,
// with the powerups unlocked by then holding the stock their unlock gives. One per program at a time (the game's state
// is program-wide).
class PlayerBotRounds {
public:
    // With `echoLog` the game's log goes to stderr as well, from Info up.
    explicit PlayerBotRounds(const std::filesystem::path& resourceRoot, bool echoLog = false);
    ~PlayerBotRounds();
    PlayerBotRounds(const PlayerBotRounds&) = delete;
    PlayerBotRounds& operator=(const PlayerBotRounds&) = delete;

    // Empty once the game is up; else why it could not start.
    const std::string& startError() const { return _startError; }
    // The packaged levels of the built-in chapter set.
    int LevelCount() const;
    PlayerBotRound Play(int level, unsigned seed);
    // Steps one frame of the game (for checks that look on after a round).
    void Frame();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::string _startError;
};

}  // namespace lexiburst::app
