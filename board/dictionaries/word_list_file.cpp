#include "board/dictionaries/word_list_file.h"

#include <exception>

#include "board/dictionaries/word_list_lines.h"
#include "board/dictionaries/word_text.h"
#include "engine/compression/gzip.h"
#include "engine/text/text_lines.h"
#include "engine/text/utf8.h"

namespace lexiburst {

void WordListFile::ReadLines(const std::filesystem::path& path,
                             const std::function<void(std::string_view)>& callback) {
    // The lines engine::SplitTextLines would give, handed over as views of
    // the inflated text: a list of 80,000 words then costs no allocation a
    // line. Only a line with non-ASCII bytes is copied, to mend malformed
    // UTF-8.
    const std::vector<std::uint8_t> bytes = engine::GzipInflateFile(path);
    const std::string_view text =
        engine::StripUtf8Bom(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    auto give = [&](std::string_view line) {
        if (word_text::IsAscii(line)) {
            callback(line);
        } else {
            callback(engine::SanitizeUtf8(line));
        }
    };
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '\n' || c == '\r') {
            give(text.substr(start, pos - start));
            pos += (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
            start = pos;
        } else {
            ++pos;
        }
    }
    if (start < text.size()) give(text.substr(start));
}

namespace {

struct StopReading {};

}  // namespace

WordListFile::DefaultLoad WordListFile::LoadDefaultWordList(const std::filesystem::path& path, std::stop_token stop) {
    DefaultLoad load;
    std::string scratch;
    try {
        ReadLines(path, [&](std::string_view line) {
            if (stop.stop_requested()) throw StopReading{};
            const std::string_view word = WordListLines::ParseWord(line, scratch);
            if (word.empty()) return;
            load.words->StoreWord(word);
        });
    } catch (const StopReading&) {
        load.stopped = true;
    } catch (const std::exception& error) {
        load.error = error.what();
    }
    // The trie is built once every word is in: a sorted a–z list (as the
    // packaged ones are) goes straight to its packed form.
    load.skippedWords = load.words->FinishStoredWords();
    return load;
}

}  // namespace lexiburst
