/*
 * Draws letters from weight tables and turns letters into scored records. Two kinds of table feed
 * the draws: the tile counts, fixed at construction, and the random weights, which start empty and
 * are replaced whole by an initialise call. The random weights are reached through Weights(),
 * which holds the lock just long enough to copy a shared pointer. When a draw gives no letter, the
 * blank character takes its place.
 */
#include "board/letters/letter_factory.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "board/scoring/letter_scoring.h"
#include "engine/core/log.h"

namespace lexiburst {
namespace {

constexpr const char* FailedToGenerateLetter = "Failed to generate random letter";

// Both tile count tables come from this one list, so a changed count reaches the two of them.
LetterWeightTable TileCounts(bool withBlank) {
    LetterWeightTable table = {
        {'A', 9}, {'B', 2}, {'C', 2}, {'D', 4}, {'E', 12}, {'F', 2}, {'G', 3}, {'H', 2}, {'I', 9},
        {'J', 1}, {'K', 1}, {'L', 4}, {'M', 2}, {'N', 6},  {'O', 8}, {'P', 2}, {'Q', 1}, {'R', 6},
        {'S', 4}, {'T', 6}, {'U', 4}, {'V', 2}, {'W', 2},  {'X', 1}, {'Y', 2}, {'Z', 1},
    };
    if (withBlank) table.emplace_back(LetterFactory::BlankCharacter, 2);
    return table;
}

const LetterWeightTable& RandomLetterWeights() {
    static const LetterWeightTable weights = {
        {'A', 150}, {'B', 80}, {'C', 80}, {'D', 80}, {'E', 150}, {'F', 80}, {'G', 80},
        {'H', 80},  {'I', 100}, {'J', 0}, {'K', 20}, {'L', 100}, {'M', 80}, {'N', 80},
        {'O', 100}, {'P', 80}, {'Q', 0},  {'R', 80}, {'S', 0},   {'T', 80}, {'U', 0},
        {'V', 0},   {'W', 80}, {'X', 0},  {'Y', 20}, {'Z', 0},
    };
    return weights;
}

// The cast is needed because std::toupper is undefined for negative values other than EOF, which a
// plain char can hold.
char ToUpper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
char ToLower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

// The weights start as an empty table and not as a null pointer, so Weights() can be dereferenced
// before the first initialise call.
LetterFactory::LetterFactory()
    : scrabbleDistribution(TileCounts(true)),
      scrabbleDistributionNoBlank(TileCounts(false)),
      _charProbabilities(std::make_shared<const LetterWeightTable>()) {}

// The returned pointer keeps its table alive even if a rebuild swaps in another one meanwhile.
std::shared_ptr<const LetterWeightTable> LetterFactory::Weights() const {
    std::lock_guard lock(_weightsMutex);
    return _charProbabilities;
}

LetterWeightTable LetterFactory::charProbabilities() const { return *Weights(); }

void LetterFactory::InitializeLetterProbabilities() { InitializeInvisibleHandCharacterProbabilities(); }

void LetterFactory::InitializeInvisibleHandCharacterProbabilities() {
    // Built before the lock is taken, so readers wait for the pointer swap and not for the copy.
    auto rebuilt = std::make_shared<const LetterWeightTable>(RandomLetterWeights());
    std::lock_guard lock(_weightsMutex);
    _charProbabilities = std::move(rebuilt);
}

char LetterFactory::GetRandomInvHandCharacter(IRandomGenerator& random) const {
    // The temporary pointer lives to the end of this statement, so the table outlasts the draw. An
    // empty result is not logged here, unlike in GenerateRandomScrabbleLetter.
    return LetterDraws::DrawByWeights(*Weights(), random).value_or(BlankCharacter);
}

LetterData LetterFactory::GetRandomInvHandLetterData(IRandomGenerator& random) const {
    LetterData data = GetLetterData(GetRandomInvHandCharacter(random));
    data.source = RandomSource;
    return data;
}

LetterData LetterFactory::GetLetterData(char letter) {
    LetterData data;
    data.letter = std::string(1, ToLower(letter));
    data.score = LetterScoring::GetLetterScore(letter);
    return data;
}

LetterData LetterFactory::GetLetterData(std::string_view letters) {
    LetterData data;
    data.letter.reserve(letters.size());
    for (char c : letters) data.letter.push_back(ToLower(c));
    data.score = LetterScoring::GetLetterScores(letters);
    return data;
}

bool LetterFactory::IsBlank(char c) { return c == BlankCharacter; }

bool LetterFactory::IsVowel(char c) {
    const char upper = ToUpper(c);
    return upper == 'A' || upper == 'E' || upper == 'I' || upper == 'O' || upper == 'U';
}

bool LetterFactory::IsConsonant(char c) {
    const char upper = ToUpper(c);
    // The range test keeps out digits and '*', which are not vowels either: 'b' passes as 'B',
    // while 'e' fails as a vowel.
    return upper >= 'A' && upper <= 'Z' && !IsVowel(upper);
}

const LetterWeightTable& LetterFactory::ScrabbleDisribution(bool allowBlank) const {
    return allowBlank ? scrabbleDistribution : scrabbleDistributionNoBlank;
}

char LetterFactory::GenerateRandomScrabbleLetter(bool allowBlank, IRandomGenerator& random) const {
    if (const auto letter = LetterDraws::DrawByWeights(ScrabbleDisribution(allowBlank), random)) return *letter;
    engine::Log::Error(FailedToGenerateLetter);
    return BlankCharacter;
}

char LetterFactory::GenerateRandomScrabbleLetter(const LetterHistogram& histogram,
                                                 const std::vector<std::string>& desiredLetters, bool allowBlank,
                                                 IRandomGenerator& random) const {
    // Draws do not use up the tile counts, since the tables are const; repeats are held back by
    // the histogram the caller passes in.
    if (const auto letter =
            LetterDraws::DrawDamped(ScrabbleDisribution(allowBlank), histogram, desiredLetters, random)) {
        return *letter;
    }
    engine::Log::Error(FailedToGenerateLetter);
    return BlankCharacter;
}

LetterData LetterFactory::GetRandomLetterData(bool includeBlank, IRandomGenerator& random) const {
    const char letter = GenerateRandomScrabbleLetter(includeBlank, random);
    LetterData data;
    data.letter = std::string(1, letter);
    // The blank gets its 0 here, without a lookup in LetterScoring.
    data.score = IsBlank(letter) ? 0 : LetterScoring::GetLetterScore(letter);
    return data;
}

std::vector<char> LetterFactory::GetAvailableLetters() const {
    std::vector<char> letters;
    for (const auto& [letter, weight] : *Weights()) {
        // With the weights initialised this leaves 19 of the 26 letters.
        if (weight > 0) letters.push_back(letter);
    }
    return letters;
}

char LetterFactory::GetInvHandCharacter(const LetterHistogram& histogram,
                                        const std::vector<std::string>& desiredLetters, bool excluded) const {
    return GetHighestScoreChar(histogram, desiredLetters, excluded);
}

char LetterFactory::GetHighestScoreChar(const LetterHistogram& histogram,
                                        const std::vector<std::string>& desiredLetters, bool excluded) const {
    // Uses no generator, so calling it does not shift the sequence of later random draws.
    return LetterDraws::HighestScoreLetter(*Weights(), histogram, desiredLetters, excluded).value_or(BlankCharacter);
}

}  // namespace lexiburst
