/*
 * Gives benchmarks a trie built from a packaged word list. The file is inflated into memory, its
 * lines are parsed and filtered, and the surviving words are sorted before the trie is made from
 * views of them. Each call repeats all of this, so it belongs in a benchmark's setup.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/compression/gzip.h"
#include "wordgrid/trie/letter_trie.h"
#include "wordgrid/words/word_list_lines.h"
#include "wordgrid/words/word_list_text.h"

namespace lexiburst::bench {

// The packaged invisible-hand list as one rule's trie holds it: the a–z words
// of the given lengths, labels ignored.
inline std::shared_ptr<const LetterTrie> PackagedRuleTrie(int shortest, int longest) {
    const auto path = std::filesystem::path(LEXIBURST_SOURCE_DIR) / "resources" / "_ProjectResources" /
                      "Dictionaries" / "invisible-hand-words.bytes";
    const std::vector<std::uint8_t> bytes = engine::GzipInflateFile(path);
    std::vector<std::string> words;
    WordListText::ForEachLine(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                              [&](std::string_view line) {
                                  const auto parsed = WordListLines::ParseLabelled(line);
                                  const auto length = static_cast<int>(parsed.word.size());
                                  // Both bounds are inclusive: with 3 and 5, "cat" and "hotel"
                                  // pass and "planet" does not. The return leaves only the lambda,
                                  // so it skips this line and the reading goes on.
                                  if (parsed.parts != 2 || length < shortest || length > longest) return;
                                  if (!std::all_of(parsed.word.begin(), parsed.word.end(),
                                                   [](char c) { return c >= 'a' && c <= 'z'; })) {
                                      return;
                                  }
                                  words.push_back(parsed.word);
                              });
    std::sort(words.begin(), words.end());
    // Taken after the sort, because the views point into the strings; reordering or growing words
    // later would spoil them.
    const std::vector<std::string_view> views(words.begin(), words.end());
    return std::make_shared<const LetterTrie>(*LetterTrie::FromSortedWords(views));
}

}  // namespace lexiburst::bench
