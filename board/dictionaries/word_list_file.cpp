#include "board/dictionaries/word_list_file.h"

#include <cstdint>
#include <exception>
#include <vector>

#include "engine/compression/gzip.h"

namespace lexiburst {
namespace {

std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

void WordListFile::ReadLines(const std::filesystem::path& path,
                             const std::function<void(std::string_view)>& callback) {
    const std::vector<std::uint8_t> bytes = engine::GzipInflateFile(path);
    WordListText::ForEachLine(AsText(bytes), callback);
}

WordListFile::DefaultLoad WordListFile::LoadDefaultWordList(const std::filesystem::path& path, std::stop_token stop) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = engine::GzipInflateFile(path);
    } catch (const std::exception& error) {
        DefaultLoad failed;
        failed.error = error.what();
        failed.skippedWords = failed.words->FinishStoredWords();
        return failed;
    }
    return WordListText::LoadDefaultWordList(AsText(bytes), stop);
}

}  // namespace lexiburst
