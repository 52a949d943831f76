#pragma once

#include <filesystem>
#include <functional>
#include <stop_token>
#include <string_view>

#include "wordgrid/words/word_list_text.h"

namespace lexiburst {

// Reading the packaged gzip word lists from their files; the text itself is
// read by WordListText.
struct WordListFile {
    // Decompresses the gzip file and gives each line to callback, as
    // WordListText::ForEachLine does. Throws std::exception for a missing or
    // unreadable file; a stream that fails part-way (a truncated or corrupt
    // file) first gives every whole line read before the failure, then throws.
    static void ReadLines(const std::filesystem::path& path, const std::function<void(std::string_view)>& callback);

    using DefaultLoad = WordListText::DefaultLoad;

    // Builds the default word list from its file. Never throws: a failure is
    // reported in `error`, with the words of the whole lines read before it
    // (none for a file that cannot be read).
    static DefaultLoad LoadDefaultWordList(const std::filesystem::path& path, std::stop_token stop = {});
};

}  // namespace lexiburst
