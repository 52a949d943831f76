#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/compression/gzip.h"
#include "wordgrid/words/word_list.h"
#include "wordgrid/words/word_list_text.h"

namespace lexiburst::bench {

// The packaged default word list, or the file LEXIBURST_DICTIONARY_FILE names.
inline std::filesystem::path DefaultListPath() {
    if (const char* file = std::getenv("LEXIBURST_DICTIONARY_FILE"); file && *file) return file;
    return std::filesystem::path(LEXIBURST_SOURCE_DIR) / "resources" / "_ProjectResources" /
           "Dictionaries" / "default-words.bytes";
}

// A packaged list read as the game reads it, without the game: the engine
// inflates the file, the word-grid library reads the text. Throws when the
// file cannot be read.
inline WordListText::DefaultLoad LoadPackagedList(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = engine::GzipInflateFile(path);
    return WordListText::LoadDefaultWordList(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Loaded once per benchmark program.
inline const WordList& DefaultList() {
    static const std::unique_ptr<WordList> list = [] {
        try {
            return std::move(LoadPackagedList(DefaultListPath()).words);
        } catch (const std::exception& error) {
            throw std::runtime_error(std::string("cannot read the default list: ") + error.what());
        }
    }();
    return *list;
}

}  // namespace lexiburst::bench
