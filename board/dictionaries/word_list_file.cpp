#include "board/dictionaries/word_list_file.h"

#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/compression/gzip.h"
#include "engine/storage/storage.h"

namespace lexiburst {
namespace {

// Building the list takes several times the memory the list keeps (the
// inflated text, the trie before it is minimized). The allocator keeps what
// was freed for the process to reuse, and the game never needs that much
// again: it goes back to the system, so the game holds the list and little
// more.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The lines a failed stream gave in full: a last line cut off by the
// failure could be a word's beginning ("zebr"), so it is not trusted.
std::string_view CompleteLines(std::string_view text) {
    const std::size_t end = text.find_last_of("\r\n");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

struct ReadPrefix {
    engine::GzipPrefix prefix;
    std::string_view text;
};

// The file's text up to a failure of its stream; a file that cannot be
// read at all throws.
ReadPrefix ReadUpToFailure(const std::filesystem::path& path, std::vector<std::uint8_t>& storage) {
    const std::optional<std::string> content = engine::Storage::ReadFile(path);
    if (!content) throw engine::GzipError("cannot read gzip file " + path.string());
    ReadPrefix read{engine::GzipInflatePrefix(std::span(reinterpret_cast<const std::uint8_t*>(content->data()),
                                                        content->size())),
                    {}};
    storage = std::move(read.prefix.bytes);
    read.text = read.prefix.error.empty() ? AsText(storage) : CompleteLines(AsText(storage));
    return read;
}

}  // namespace

void WordListFile::ReadLines(const std::filesystem::path& path,
                             const std::function<void(std::string_view)>& callback) {
    std::vector<std::uint8_t> bytes;
    const ReadPrefix read = ReadUpToFailure(path, bytes);
    WordListText::ForEachLine(read.text, callback);
    if (!read.prefix.error.empty()) throw engine::GzipError(read.prefix.error);
}

WordListFile::DefaultLoad WordListFile::LoadDefaultWordList(const std::filesystem::path& path, std::stop_token stop) {
    std::vector<std::uint8_t> bytes;
    ReadPrefix read;
    try {
        read = ReadUpToFailure(path, bytes);
    } catch (const std::exception& error) {
        DefaultLoad failed;
        failed.error = error.what();
        failed.skippedWords = failed.words->FinishStoredWords();
        return failed;
    }
    DefaultLoad load = WordListText::LoadDefaultWordList(read.text, stop);
    load.error = read.prefix.error;
    bytes = {};
    ReturnFreedMemory();
    return load;
}

}  // namespace lexiburst
