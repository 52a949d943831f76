#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "wordgrid/words/word_list.h"

namespace lexiburst {

// The text of a word list once it is out of its file: the game reads the
// packaged gzip lists through WordListFile, and tools and benchmarks that do
// not link the game hand the inflated text here themselves.
struct WordListText {
    // Gives each line to callback, in order (UTF-8; LF, CR LF and CR end
    // lines; a byte-order mark is dropped; a line with malformed UTF-8 is
    // given mended, each bad byte as U+FFFD).
    static void ForEachLine(std::string_view text, const std::function<void(std::string_view)>& callback);

    struct DefaultLoad {
        std::unique_ptr<WordList> words = std::make_unique<WordList>();
        // Words that a full trie node refused.
        std::vector<std::string> skippedWords;
        // Why reading failed, empty when it did not.
        std::string error;
        // A stop was requested before the end of the text.
        bool stopped = false;
    };

    // Builds the default word list from its text: each line trimmed and
    // lower-cased, blank lines dropped, every other word kept.
    static DefaultLoad LoadDefaultWordList(std::string_view text, std::stop_token stop = {});
};

}  // namespace lexiburst
