#include "wordgrid/words/word_list_text.h"

#include "wordgrid/words/word_list_lines.h"
#include "wordgrid/words/word_text.h"

namespace lexiburst {
namespace {

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

std::string Mended(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    std::size_t pos = 0;
    while (pos < line.size()) {
        const std::size_t start = pos;
        if (word_text::DecodeUtf8(line, pos)) {
            out.append(line.substr(start, pos - start));
        } else {
            word_text::AppendUtf8(out, 0xFFFD);
        }
    }
    return out;
}

struct StopReading {};

}  // namespace

void WordListText::ForEachLine(std::string_view text, const std::function<void(std::string_view)>& callback) {
    // Lines are handed over as views of the text: a list of 80,000 words
    // then costs no allocation a line. Only a line with non-ASCII bytes is
    // copied, to mend malformed UTF-8.
    text = WithoutByteOrderMark(text);
    auto give = [&](std::string_view line) {
        if (word_text::IsAscii(line)) {
            callback(line);
        } else {
            callback(Mended(line));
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

WordListText::DefaultLoad WordListText::LoadDefaultWordList(std::string_view text, std::stop_token stop) {
    DefaultLoad load;
    std::string scratch;
    try {
        ForEachLine(text, [&](std::string_view line) {
            if (stop.stop_requested()) throw StopReading{};
            const std::string_view word = WordListLines::ParseWord(line, scratch);
            if (word.empty()) return;
            load.words->StoreWord(word);
        });
    } catch (const StopReading&) {
        load.stopped = true;
    }
    // The trie is built once every word is in: a sorted a–z list (as the
    // packaged ones are) goes straight to its packed form.
    load.skippedWords = load.words->FinishStoredWords();
    return load;
}

}  // namespace lexiburst
