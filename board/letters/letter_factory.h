#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/letter_data.h"
#include "wordgrid/letters/letter_draws.h"
#include "wordgrid/letters/random_generator.h"

namespace lexiburst {

// Makes the letters that appear on tiles: records for known letters, and
// random letters by fixed weights. One instance is shared by the board
// manager and the board generator.
//
// Every random draw takes the generator it is given, so a seeded run is
// reproducible and the worker thread can draw from a generator of its own.
// The weights may be rebuilt on the main thread while the letter worker
// reads them, so they are swapped whole under a lock and read as a snapshot.
class LetterFactory {
public:
    static constexpr char BlankCharacter = '*';
    // The source of a letter drawn by weight.
    static constexpr const char* RandomSource = "random";

    LetterFactory();
    LetterFactory(const LetterFactory&) = delete;
    LetterFactory& operator=(const LetterFactory&) = delete;

    // The classic 100-tile set: A to Z, then two blanks.
    const LetterWeightTable scrabbleDistribution;
    // The same 98 letters without the blanks.
    const LetterWeightTable scrabbleDistributionNoBlank;

    // The current random weights (empty until initialised); a copy, safe to
    // keep while the weights are rebuilt.
    LetterWeightTable charProbabilities() const;

    // Both rebuild the random weights, A to Z, 1600 in all; J, Q, S, U, V, X
    // and Z weigh 0 and are never drawn.
    void InitializeLetterProbabilities();
    void InitializeInvisibleHandCharacterProbabilities();

    // A capital letter drawn by the random weights; '*' while there are none.
    char GetRandomInvHandCharacter(IRandomGenerator& random) const;
    // The record of a drawn letter, with the source "random".
    LetterData GetRandomInvHandLetterData(IRandomGenerator& random) const;

    // The letter lower-cased, with its score; no source.
    static LetterData GetLetterData(char letter);
    // The text lower-cased, with the sum of its letter scores; no source.
    static LetterData GetLetterData(std::string_view letters);

    static bool IsBlank(char c);
    // A, E, I, O or U in either case; Y is not a vowel.
    static bool IsVowel(char c);
    // A letter that is not a vowel; the blank is not a consonant.
    static bool IsConsonant(char c);

    const LetterWeightTable& ScrabbleDisribution(bool allowBlank) const;
    // A letter drawn by the tile counts; '*' (and an error log) when the
    // table gives nothing.
    char GenerateRandomScrabbleLetter(bool allowBlank, IRandomGenerator& random) const;
    // A letter drawn by counts damped by how many of each are already
    // counted, tripled for a letter that equals one of `desiredLetters`.
    char GenerateRandomScrabbleLetter(const LetterHistogram& histogram,
                                      const std::vector<std::string>& desiredLetters, bool allowBlank,
                                      IRandomGenerator& random) const;
    // A drawn tile as it is written (capital, or "*"), scored 0 for the blank.
    LetterData GetRandomLetterData(bool includeBlank, IRandomGenerator& random) const;

    // The letters that can be drawn by weight, in table order.
    std::vector<char> GetAvailableLetters() const;

    char GetInvHandCharacter(const LetterHistogram& histogram,
                             const std::vector<std::string>& desiredLetters = {}, bool excluded = false) const;
    // The letter with the highest weight damped by the histogram; a letter
    // contained in one of `desiredLetters` counts ten times, or not at all
    // when `excluded`. A tie goes to the later letter; '*' without weights.
    char GetHighestScoreChar(const LetterHistogram& histogram,
                             const std::vector<std::string>& desiredLetters = {}, bool excluded = false) const;

private:
    std::shared_ptr<const LetterWeightTable> Weights() const;

    mutable std::mutex _weightsMutex;
    std::shared_ptr<const LetterWeightTable> _charProbabilities;
};

}  // namespace lexiburst
