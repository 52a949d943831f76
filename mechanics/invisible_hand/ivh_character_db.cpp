/*
 * Holds the built-in letter weights and draws random letters, either from them or from a weight
 * string the caller passes. The constructor sorts the table once into vowels and consonants and
 * totals each group. A draw picks the built-in table or parses the string, then takes the same
 * path into LetterDraws with the caller's exclusions and random generator.
 */
#include "mechanics/invisible_hand/ivh_character_db.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/text/invariant_text.h"
#include "mechanics/invisible_hand/characters.h"

namespace lexiburst {
namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Empty pieces are kept: "a:1,,b:2" gives three parts and an empty text gives one empty part. The
// parts are views into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

IvhCharacterDb::IvhCharacterDb()
    : _allCharacterWeights{{'a', 150}, {'b', 30},  {'c', 30},  {'d', 50},   {'e', 150}, {'f', 25},  {'g', 50},
                           {'h', 25},  {'i', 100}, {'j', 0},   {'k', 20},   {'l', 100}, {'m', 30},  {'n', 100},
                           {'o', 100}, {'p', 30},  {'q', 0},   {'r', 100},  {'s', 100}, {'t', 100}, {'u', 0},
                           {'v', 0.01f}, {'w', 25}, {'x', 0},  {'y', 25},   {'z', 0}},
      _vowels{'a', 'e', 'i', 'o', 'u'} {
    // Letters not in the vowel list, y among them, count as consonants. The weights come to 500
    // for the vowels and about 840.01 for the consonants, 1340.01 in all.
    for (const auto& [letter, weight] : _allCharacterWeights) {
        if (IsCharVowel(letter)) {
            _vowelCharacterWeights.emplace_back(letter, weight);
            _vowelTotalWeight += weight;
        } else {
            _consonantsCharacterWeights.emplace_back(letter, weight);
            _consonantTotalWeight += weight;
        }
        _allTotalWeight += weight;
    }
}

std::vector<char> IvhCharacterDb::GetAllCharacters() const {
    std::vector<char> letters;
    for (const auto& [letter, weight] : _allCharacterWeights) letters.push_back(letter);
    return letters;
}

// The list is lower case, so 'A' is not taken for a vowel.
bool IvhCharacterDb::IsCharVowel(char c) const { return std::find(_vowels.begin(), _vowels.end(), c) != _vowels.end(); }

std::optional<char> IvhCharacterDb::GetRandomMostUsedChar(std::string_view characterWeights,
                                           const std::vector<char>& charactersToExclude,
                                           IRandomGenerator& random) const {
    // An empty string means the built-in weights, not the even weights that parsing it would give.
    if (characterWeights.empty()) return GetRandomCharFromDic(_allCharacterWeights, charactersToExclude, random);
    return GetRandomCharFromDic(ParseWeightedRandomString(characterWeights), charactersToExclude, random);
}

std::optional<char> IvhCharacterDb::GetRandomCharFromDic(const FloatLetterWeights& weights,
                                          const std::vector<char>& charactersToExclude, IRandomGenerator& random) {
    return LetterDraws::DrawFromWeights(weights, charactersToExclude, random);
}

FloatLetterWeights IvhCharacterDb::ParseWeightedRandomString(std::string_view text) const {
    FloatLetterWeights weights;
    // Each letter starts at 1, so the string only overrides: "e:5,q:0" gives e 5, q 0 and the
    // other 24 letters 1. To keep a letter out, its 0 must be written.
    for (const auto& [letter, weight] : _allCharacterWeights) weights.emplace_back(letter, 1.0f);
    try {
        for (const std::string_view piece : Split(text, ',')) {
            const std::vector<std::string_view> parts = Split(piece, ':');
            // A piece without exactly one colon, such as "a" or "a:1:2", is skipped and the rest
            // still counts.
            if (parts.size() != 2) continue;
            const std::string_view key = TrimBlanks(parts[0]);
            if (key.empty()) continue;
            // Only the first character of the key matters, in either case: "E:3" and "echo:3" both
            // set e.
            const std::string lower = engine::ToLowerInvariant(key.substr(0, 1));
            if (lower.size() != 1) continue;
            const char letter = lower.front();
            if (std::find(Characters::All.begin(), Characters::All.end(), letter) == Characters::All.end()) continue;
            const auto weight = engine::ParseFloatInvariant(TrimBlanks(parts[1]));
            // Written as a negated comparison so that NaN is refused along with negative weights;
            // a plain "less than zero" test would let it through.
            if (!weight || !(*weight >= 0.0f)) continue;
            for (auto& entry : weights) {
                // For a repeated letter the last valid piece wins: "a:2,a:5" leaves 5.
                if (entry.first == letter) entry.second = *weight;
            }
        }
    } catch (const std::exception& error) {
        // The weights read before the exception stay in force, so the caller still gets an entry
        // for each letter.
        engine::Log::Write(engine::LogLevel::Exception, "[ParseWeightedRandomString] -> " + std::string(error.what()));
    }
    return weights;
}

}  // namespace lexiburst
