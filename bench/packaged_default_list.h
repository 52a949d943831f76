#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "board/dictionaries/word_list.h"
#include "board/dictionaries/word_list_file.h"

namespace lexiburst::bench {

// The packaged default word list, or the file LEXIBURST_DICTIONARY_FILE names.
inline std::filesystem::path DefaultListPath() {
    if (const char* file = std::getenv("LEXIBURST_DICTIONARY_FILE"); file && *file) return file;
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "resources" / "_ProjectResources" /
           "Dictionaries" / "default-words.bytes";
}

// Loaded once per benchmark program.
inline const WordList& DefaultList() {
    static const std::unique_ptr<WordList> list = [] {
        auto load = WordListFile::LoadDefaultWordList(DefaultListPath());
        if (!load.error.empty()) throw std::runtime_error("cannot read the default list: " + load.error);
        return std::move(load.words);
    }();
    return *list;
}

}  // namespace lexiburst::bench
