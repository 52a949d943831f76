#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "board/dictionaries/word_list.h"

namespace lexiburst {

// Reading the packaged gzip word lists (the game, the tools and the
// benchmarks all read them through here).
struct WordListFile {
    // Decompresses the gzip file and gives each line to callback, in order
    // (UTF-8; LF, CR LF and CR end lines; a byte-order mark is dropped).
    // Throws std::exception for a missing, unreadable or corrupt file, before
    // any line is given: a damaged list is never half trusted.
    static void ReadLines(const std::filesystem::path& path, const std::function<void(std::string_view)>& callback);

    struct DefaultLoad {
        std::unique_ptr<WordList> words = std::make_unique<WordList>();
        // Words that a full trie node refused.
        std::vector<std::string> skippedWords;
        // Why reading failed, empty when it did not.
        std::string error;
        // A stop was requested before the end of the file.
        bool stopped = false;
    };

    // Builds the default word list from its file: each line trimmed and
    // lower-cased, blank lines dropped, every other word kept. Never throws:
    // a failure is reported in `error`, with the words read before it kept.
    static DefaultLoad LoadDefaultWordList(const std::filesystem::path& path, std::stop_token stop = {});
};

}  // namespace lexiburst
