/*
 * Decides whether a word belongs in one rule's trie and inserts it if so. HandleRule runs its
 * tests in turn and stops at the first failure, so a rejected word changes neither the trie nor
 * wordCount. The rule must be set before the call.
 */
#include "board/dictionaries/rule_creation_container.h"

#include <algorithm>

#include "board/dictionaries/word_information.h"
#include "wordgrid/words/word_text.h"
#include "engine/text/utf8.h"

namespace lexiburst {

namespace {

bool HasAnyLabel(std::string_view labels, const std::vector<std::string>& wanted) {
    std::size_t start = 0;
    while (true) {
        const std::size_t split = labels.find(WordInformationTable::LabelSplitChar, start);
        const std::string_view part =
            labels.substr(start, split == std::string_view::npos ? std::string_view::npos : split - start);
        // Compares whole parts, so a label that is only a piece of a longer one does not match.
        if (std::find(wanted.begin(), wanted.end(), part) != wanted.end()) return true;
        if (split == std::string_view::npos) return false;
        start = split + 1;
    }
}

std::string_view FirstLetter(std::string_view word) {
    if (word.empty()) return word;
    std::size_t end = 0;
    // Moves end past the first code point, so a letter of several bytes is kept whole.
    engine::DecodeUtf8(word, end);
    return word.substr(0, end);
}

}  // namespace

RuleFilterResult RuleCreationContainer::HandleRule(std::string_view word, std::string_view label,
                                                   const std::vector<std::string>& goalCharacters) {
    const RuleFilterResult rejected = RuleFilterResult::Rejected;
    if (word.empty()) return rejected;
    if (useLabels && !HasAnyLabel(label, wordLabels)) return rejected;
    // Counts UTF-16 units, not bytes; for ASCII the two agree, which spares the conversion.
    const auto length = static_cast<int>(word_text::IsAscii(word) ? word.size() : word_text::Utf16Length(word));
    if (length > MaxWordLength) return rejected;
    // A missing list accepts any length, but an empty one rejects every word.
    if (rule->thresholds &&
        std::find(rule->thresholds->begin(), rule->thresholds->end(), length) == rule->thresholds->end()) {
        return rejected;
    }
    if (rule->useGoalLetters) {
        if (rule->onlyFirstLetterGoalWords &&
            std::find(goalCharacters.begin(), goalCharacters.end(), FirstLetter(word)) == goalCharacters.end()) {
            return rejected;
        }
        const bool containsGoal = std::any_of(goalCharacters.begin(), goalCharacters.end(), [&](const std::string& goal) {
            return word.find(goal) != std::string_view::npos;
        });
        if (!containsGoal) return rejected;
    }
    // A full node leaves wordCount unchanged.
    if (rootNode->Insert(word) == AddWordResult::NodeFull) return RuleFilterResult::NodeFull;
    ++wordCount;
    return RuleFilterResult::Inserted;
}

}  // namespace lexiburst
