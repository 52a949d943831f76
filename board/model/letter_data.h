#pragma once

#include <string>

namespace lexiburst {

// The letter on a tile. A plain value: a cloned tile gets its own copy.
struct LetterData {
    static constexpr char WildcardCharacter = '*';
    // What a tile shows for a letter holding the wildcard: any letter fits.
    static constexpr const char* SpecialCharacterDisplayText = "?";

    std::string letter;  // normally one letter; "*" is the wildcard
    int score = 0;
    std::string source;  // where the letter came from, e.g. "starting" or a rule id

    bool SpecialCharacter() const { return letter.find(WildcardCharacter) != std::string::npos; }
    std::string ToString() const { return SpecialCharacter() ? SpecialCharacterDisplayText : letter; }
    // A blank for a letter worth nothing, so a tile shows no "0".
    std::string ScoreString() const { return score <= 0 ? " " : std::to_string(score); }
    void Reset() {
        letter = std::string(1, WildcardCharacter);
        source.clear();
        score = 0;
    }
    LetterData Clone() const { return *this; }

    bool operator==(const LetterData&) const = default;
};

}  // namespace lexiburst
