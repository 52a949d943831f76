#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexiburst {

// The line formats of the packaged word lists. Lower-casing is
// culture-invariant.
struct WordListLines {
    // A default word-list line: the word trimmed and lower-cased, empty for a
    // blank line. The result views the line itself when lower-casing changes
    // nothing (the usual case), else `scratch`.
    static std::string_view ParseWord(std::string_view line, std::string& scratch);

    struct Definition {
        std::string word;
        std::string definition;
    };
    // "word,definition": split at the first comma; nothing when there is no
    // comma, the comma comes first or the trimmed word is empty. The word is
    // trimmed and lower-cased, the definition trimmed (it may hold commas).
    static std::optional<Definition> ParseDefinition(std::string_view line);

    struct Labelled {
        // Number of comma-separated parts; the line is usable only with 2.
        int parts = 0;
        std::string word;   // lower-cased, not trimmed
        std::string label;  // lower-cased, not trimmed; may hold several, split by '|'
    };
    // "word,label", split at every comma.
    static Labelled ParseLabelled(std::string_view line);
};

}  // namespace lexiburst
