#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "wordgrid/words/text_arena.h"

namespace lexiburst {

// What a dictionary knows about one word besides its spelling.
struct WordInformation {
    // None when the word has no definition.
    std::optional<std::string> definition;
    // None when the word carries no labels. Words with the same label text
    // share one set, which is never changed after it is made.
    std::shared_ptr<const std::set<std::string>> tags;
};

// The word records of a dictionary, keyed by the word's text (stored once).
// Pure; built by one thread, then read by any.
class WordInformationTable {
public:
    static constexpr char LabelSplitChar = '|';

    WordInformationTable() = default;
    WordInformationTable(const WordInformationTable&) = delete;
    WordInformationTable& operator=(const WordInformationTable&) = delete;

    // The word's record, created empty when missing.
    WordInformation& GetOrCreateWordInformation(std::string_view word);
    // Nothing, and no change, for empty labels; otherwise the word's record
    // with its tags replaced by the parts of labels split at '|' (empty
    // parts kept).
    WordInformation* CreateWordInformation(std::string_view word, std::string_view labels);

    // The record, or nullptr.
    const WordInformation* Find(std::string_view word) const;
    std::size_t Count() const { return _records.size(); }
    const std::unordered_map<std::string_view, WordInformation>& Records() const { return _records; }

private:
    TextArena _texts;
    std::unordered_map<std::string_view, WordInformation> _records;
    std::unordered_map<std::string_view, std::shared_ptr<const std::set<std::string>>> _tagSets;
};

}  // namespace lexiburst
