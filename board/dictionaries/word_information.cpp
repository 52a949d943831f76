/*
 * Keeps word records and label sets in hash maps whose string_view keys point into _texts, so the
 * caller's line buffer may go once a call returns.
 */
#include "board/dictionaries/word_information.h"

namespace lexiburst {

WordInformation& WordInformationTable::GetOrCreateWordInformation(std::string_view word) {
    if (auto found = _records.find(word); found != _records.end()) return found->second;
    // The key must view the stored copy, not the caller's text; storing only after a failed lookup
    // avoids a second copy of a known word.
    return _records.emplace(_texts.Store(word), WordInformation{}).first->second;
}

WordInformation* WordInformationTable::CreateWordInformation(std::string_view word, std::string_view labels) {
    if (labels.empty()) return nullptr;
    // The cache key is the exact label text, so "a|b" and "b|a" make two separate sets with equal
    // contents.
    auto tags = _tagSets.find(labels);
    if (tags == _tagSets.end()) {
        auto parts = std::make_shared<std::set<std::string>>();
        std::size_t start = 0;
        while (true) {
            const std::size_t split = labels.find(LabelSplitChar, start);
            parts->emplace(labels.substr(start, split == std::string_view::npos ? std::string_view::npos : split - start));
            if (split == std::string_view::npos) break;
            start = split + 1;
        }
        tags = _tagSets.emplace(_texts.Store(labels), std::move(parts)).first;
    }
    WordInformation& record = GetOrCreateWordInformation(word);
    record.tags = tags->second;
    return &record;
}

const WordInformation* WordInformationTable::Find(std::string_view word) const {
    const auto found = _records.find(word);
    return found == _records.end() ? nullptr : &found->second;
}

}  // namespace lexiburst
