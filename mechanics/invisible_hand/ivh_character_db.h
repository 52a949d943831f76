#pragma once

#include <string_view>
#include <vector>

#include "wordgrid/letters/letter_draws.h"
#include "wordgrid/letters/random_generator.h"

namespace lexiburst {

// The letter weights of the invisible hand's weighted random rule.
class IvhCharacterDb {
public:
    IvhCharacterDb();

    // a to z with their weights, in that order.
    const FloatLetterWeights& allCharacterWeights() const { return _allCharacterWeights; }
    const std::vector<char>& vowels() const { return _vowels; }
    // The table split into vowels and consonants, with their sums.
    const FloatLetterWeights& vowelCharacterWeights() const { return _vowelCharacterWeights; }
    const FloatLetterWeights& consonantsCharacterWeights() const { return _consonantsCharacterWeights; }
    float vowelTotalWeight() const { return _vowelTotalWeight; }
    float consonantTotalWeight() const { return _consonantTotalWeight; }
    float allTotalWeight() const { return _allTotalWeight; }

    // The letters of the table, in table order.
    std::vector<char> GetAllCharacters() const;
    bool IsCharVowel(char c) const;

    // Drawn from the table for an empty weight string, else from the parsed
    // string; excluded letters are never drawn (when the weights reach no
    // letter: 'e', else the first allowed letter a–z, else nothing).
    std::optional<char> GetRandomMostUsedChar(std::string_view characterWeights,
                                              const std::vector<char>& charactersToExclude,
                                              IRandomGenerator& random) const;
    static std::optional<char> GetRandomCharFromDic(const FloatLetterWeights& weights, const std::vector<char>& charactersToExclude,
                                     IRandomGenerator& random);

    // "letter:weight" entries separated by commas, blanks allowed around
    // the parts. Every letter of the table starts at weight 1; an entry with
    // a letter a–z and a weight of 0 or more sets it; other entries are
    // skipped. An exception ends the parse (logged) with the weights so far.
    FloatLetterWeights ParseWeightedRandomString(std::string_view text) const;

private:
    FloatLetterWeights _allCharacterWeights;
    std::vector<char> _vowels;
    FloatLetterWeights _vowelCharacterWeights;
    FloatLetterWeights _consonantsCharacterWeights;
    float _vowelTotalWeight = 0.0f;
    float _consonantTotalWeight = 0.0f;
    float _allTotalWeight = 0.0f;
};

}  // namespace lexiburst
