#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/model/found_word.h"
#include "engine/scene/behaviour.h"

namespace lexiburst {
class BoardManager;
}

namespace lexiburst::app {

// A player that plays the gameplay scene's round by itself, through the
// touches a finger would make (the trace of a script), reading only what a
// player sees: the letters, the mechanics on the board and the missions'
// progress in the HUD.
//
// The rule of a turn. Once the board has settled (no word in play, tracing
// allowed, the letters unchanged for a few frames) the bot asks the game's
// word finder for every word on the board as it stands, keeps those the
// round would take (not found before, of an allowed length), and plays the
// one that serves the missions most:
//   1. the most mission progress, each unfinished mission weighed by the
//      share of its goal the word brings (at most what is left of it): the
//      points of a score mission, the letters a letter mission needs, and
//      what the clear (path and extra cells) would reach of a collectable
//      mission's kind: ice, boxes and butterflies cleared, cells cleared
//      beside a camera, below a scanner or below an apple (which then
//      falls, and is collected at the bottom row);
//   2. then the more cells of its path beside what an unfinished
//      collectable mission counts (new letters fall in around it, so a
//      target no word reaches now gets words that reach it);
//   3. then the higher score (what a score mission counts);
//   4. then the earlier word in the finder's order.
// Words are weighed in full (with the cells the word's length clears
// besides its path) among the best kWordsWeighed by a first look at their
// paths alone: mission reach, cells beside the targets, then length.
// When no word adds mission progress and the player owns a powerup the
// level allows, the bot fires it instead: the cross clear aimed at the cell
// whose row and column serve the missions most, when they serve any; else
// the board blast (new letters everywhere); else the cross clear anyway.
class PlayerBotCtrl : public engine::Behaviour {
public:
    // Frames the board must stay unchanged before a turn.
    static constexpr int kSettleFrames = 6;
    // Settled boards without a word the round takes, in a row, before the
    // bot counts a stuck turn (the board is then left to the game).
    static constexpr int kStuckChecks = 30;
    // Words weighed in full each turn, the best by a first look at their
    // paths (the rest cannot beat them by much, and weighing every word of
    // a large board costs more than the turn's frames).
    static constexpr std::size_t kWordsWeighed = 48;

    struct Figures {
        int turns = 0;          // words traced
        int wordsPlayed = 0;    // words the round played
        int powerupsFired = 0;
        int stuckTurns = 0;     // settled boards on which no word could be played
        int emptyCellBoards = 0;  // settled boards with a cell left empty
        std::string firstEmptyCell;  // "row,column" of the first one seen
    };
    const Figures& figures() const { return _figures; }

    // What the rule weighs of a word, in its order.
    struct WordValue {
        double missions = 0.0;
        int besideTargets = 0;
        int score = 0;
    };
    static WordValue ValueOf(const FoundWord& word);

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool Settled(const BoardManager& board);
    void PlayTurn(const BoardManager& board);
    bool TryFirePowerup(const BoardManager& board);
    // Hands the bot's touches to the script runner, as a script's lines.
    void Perform(const std::string& script);

    Figures _figures;
    std::string _lastLetters;
    int _sameFrames = 0;
    int _fruitlessChecks = 0;
    bool _awaitingWord = false;  // a trace was made; its word has not been played yet
};

// Adds the bot to the gameplay scene being built.
void AddPlayerBot();

// Whether the gameplay scene adds the bot (the game's --bot, and the level
// tool's plays). Program-wide, reset with the engine.
struct PlayerBotState {
    static bool Enabled();
    static void SetEnabled(bool enabled);
    // The bot of the scene now loaded, if it plays.
    static PlayerBotCtrl* Current();
};

}  // namespace lexiburst::app
