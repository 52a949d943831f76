// lexiburst-words: looks into a packaged word list with the game's own trie.
//
//   lexiburst-words stats [--dict FILE]
//   lexiburst-words check [--dict FILE] [--min N] WORD...
//   lexiburst-words find [--dict FILE] (--board FILE | ROW...) [--min N] [--max N]
//   lexiburst-words fill [--dict FILE] [--config FILE] --rows R --cols C [--empty-rows K] --seed N
//
// FILE is a gzip word list as shipped under
// resources/_ProjectResources/Dictionaries/; without --dict, the packaged
// default-words.bytes next to the program.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "wordgrid/words/word_list.h"
#include "board/dictionaries/word_list_file.h"
#include "engine/text/invariant_text.h"
#include "engine/text/utf8.h"
#include "fill_command.h"
#include "find_command.h"

namespace {

using namespace lexiburst;

// Parses the command line once for four commands and hands the result to the one named first.
// Stats and Check share Load, which times the reading of the list and reports what went wrong;
// Find turns either a file or the arguments into one board text before FindCommand loads the list,
// and fill goes to FillCommand with its options gathered in FillOptions. Results go to standard
// output and complaints to standard error. In the functions here, exit code 2 means a wrong
// command line, 1 an input that could not be used and 0 a finished run.
constexpr const char* kUsage =
    "usage: lexiburst-words stats [--dict FILE]\n"
    "       lexiburst-words check [--dict FILE] [--min N] WORD...\n"
    "       lexiburst-words find [--dict FILE] (--board FILE | ROW...) [--min N] [--max N]\n"
    "       lexiburst-words fill [--dict FILE] [--config FILE] --rows R --cols C [--empty-rows K] --seed N\n"
    "  --dict FILE   a gzip word list (default: the packaged default-words.bytes;\n"
    "                fill reads \"word,label\" lines too, as in invisible-hand-words.bytes)\n"
    "  --config FILE fill's rules: an \"invisibleHandConfig\" object (default: a word rule\n"
    "                of 3 to 8 letters, then the weighted random rule \"WR2\")\n"
    "  --empty-rows K  fill only the top K rows; the others get weighted letters first\n"
    "  --board FILE  the board's rows, one a line or space-separated on one line\n"
    "  ROW...        the rows on the command line, as the game logs a board:\n"
    "                  lexiburst-words find BTLMB IYEIC INFEP BAEAC IPEEL RWLOW\n"
    "                a cell is a letter, \"*\" (any letter) or \".\" (no tile)\n";

// Returns the code as well as printing, so a caller can leave with "return Usage()".
int Usage() {
    std::cerr << kUsage;
    return 2;
}

// The packaged list, from the resources installed next to the program.
std::string DefaultDictionary() {
    std::error_code ec;
    // With the error code overload a failed read gives an empty path instead of throwing; the
    // result is then relative to the current directory.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path() / "resources" / "_ProjectResources" / "Dictionaries" / "default-words.bytes").string();
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code ec;
    // On Linux a directory can be opened as a stream and fails on reading, so it is turned away
    // before the open.
    if (std::filesystem::is_directory(path, ec)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    // An empty file still yields an empty string rather than nullopt, so the caller hears that the
    // board has no rows, not that the file cannot be read.
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
}

int Find(const std::string& dict, const std::string& boardFile, const std::vector<std::string>& rows,
         int minWordLength, int maxWordLength) {
    std::string text;
    if (!boardFile.empty()) {
        const auto read = ReadFile(boardFile);
        if (!read) {
            std::cerr << "lexiburst-words: cannot read the board file " << engine::EscapeForLog(boardFile) << "\n";
            return 1;
        }
        text = *read;
    } else {
        // The line end keeps arguments apart: BTLMB and IYEIC stay two rows of five cells instead
        // of one row of ten.
        for (const std::string& row : rows) text += row + "\n";
    }
    // The board is checked before the word list is loaded, so a mistyped row is reported without
    // waiting for the dictionary.
    const BoardRows board = ParseBoardRows(text);
    if (!board.error.empty()) {
        std::cerr << "lexiburst-words: " << (boardFile.empty() ? "" : engine::EscapeForLog(boardFile) + ": ")
                  << board.error << "\n";
        return 1;
    }
    return FindCommand(dict, board, minWordLength, maxWordLength);
}

// A line of /proc/self/status in kilobytes, if the kernel gives it.
std::optional<long> StatusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon stops a field from matching a longer name that begins with it. The number
        // parser skips the padding and stops at the unit: "VmRSS:   5120 kB" gives 5120.
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    }
    return std::nullopt;
}

std::string Megabytes(double bytes) {
    char text[32];
    // A megabyte is 1024 x 1024 bytes here, so 1572864 bytes print as "1.5 MB".
    std::snprintf(text, sizeof text, "%.1f MB", bytes / (1024.0 * 1024.0));
    return text;
}

// An empty result means the error is already printed, so callers just return 1. The time covers
// the load alone, without the messages below, and is set even when the load fails.
std::optional<WordListFile::DefaultLoad> Load(const std::string& path, double* milliseconds = nullptr) {
    const auto start = std::chrono::steady_clock::now();
    auto load = WordListFile::LoadDefaultWordList(path);
    const auto end = std::chrono::steady_clock::now();
    if (milliseconds) *milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
    if (!load.error.empty()) {
        std::cerr << "lexiburst-words: cannot read " << path << ": " << load.error << "\n";
        return std::nullopt;
    }
    // Skipped words are a warning, not a failure: the caller still gets the list.
    for (const std::string& word : load.skippedWords) {
        std::cerr << "lexiburst-words: skipped \"" << word << "\": a trie node cannot take another child\n";
    }
    return load;
}

int Stats(const std::string& path) {
    // Must be read before the load, since the growth printed below is the difference between the
    // two readings.
    const auto residentBefore = StatusKilobytes("VmRSS");
    double milliseconds = 0;
    const auto load = Load(path, &milliseconds);
    if (!load) return 1;
    const auto residentAfter = StatusKilobytes("VmRSS");
    // The kernel's high-water mark covers the whole life of the process, so it can exceed the
    // reading after the load by memory since given back.
    const auto residentPeak = StatusKilobytes("VmHWM");
    const WordList& words = *load->words;
    std::cout << "words: " << words.WordCount() << "\n"
              << "nodes: " << words.NodeCount() << "\n"
              << "memory: " << Megabytes(static_cast<double>(words.MemoryBytes())) << "\n";
    if (residentAfter && residentBefore) {
        // The load returns the build's scratch to the system, as it does in
        // the game: what the process holds for the list, beside the list's
        // own structure above.
        const double held = static_cast<double>(*residentAfter - *residentBefore) * 1024.0;
        std::cout << "resident: " << Megabytes(static_cast<double>(*residentAfter) * 1024.0) << " (the list added "
                  << Megabytes(held) << ")\n"
                  << "held for the list: " << Megabytes(held) << " (the structure "
                  << Megabytes(static_cast<double>(words.MemoryBytes())) << ")\n";
    }
    if (residentPeak) std::cout << "peak resident: " << Megabytes(static_cast<double>(*residentPeak) * 1024.0) << "\n";
    // Cuts to one decimal without rounding: 12.37 ms becomes 123.7, then 123, then 12.3.
    std::cout << "build: " << engine::FormatInvariant(static_cast<double>(static_cast<long long>(milliseconds * 10)) / 10)
              << " ms\n";
    return 0;
}

// The states the tracing input shows: a word, the start of a word, neither.
int Check(const std::string& path, int minWordLength, const std::vector<std::string>& queries) {
    const auto load = Load(path);
    if (!load) return 1;
    for (const std::string& query : queries) {
        // The word test comes first, so a word that also begins longer ones reads "word". The
        // minimum length is passed to that test and not to the prefix test.
        const char* state = load->words->Search(query, minWordLength)  ? "word"
                            : load->words->IsValidPrefix(query)        ? "prefix"
                                                                       : "neither";
        std::cout << query << ": " << state << "\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    // Looked for ahead of the real parsing and from the command's own place on, so help wins over
    // a wrong option elsewhere on the line.
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
            std::cout << kUsage;
            return 0;
        }
    }
    std::string dict;
    std::string board;
    int minWordLength = 3;  // the game's limits outside levels
    int maxWordLength = 9;
    std::vector<std::string> words;
    FillOptions fill;
    // Kept apart from fill.seed because 0 is a valid seed and could not show that the option was
    // left out.
    std::optional<std::int32_t> seed;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that comes last without its value fails this test and the ones like it, and
        // ends at the "--" case below as a usage error.
        if (command == "fill" && (arg == "--rows" || arg == "--cols" || arg == "--empty-rows") && i + 1 < argc) {
            const auto value = engine::ParseInt32Invariant(argv[++i]);
            // Zero empty rows is a valid request, zero rows or columns is not. The upper bound has
            // to wait until after the loop, as --rows may come later.
            if (!value || *value < (arg == "--empty-rows" ? 0 : 1)) return Usage();
            (arg == "--rows" ? fill.rows : arg == "--cols" ? fill.columns : fill.emptyRows) = *value;
        } else if (command == "fill" && arg == "--seed" && i + 1 < argc) {
            seed = engine::ParseInt32Invariant(argv[++i]);
            if (!seed) return Usage();
        } else if (command == "fill" && arg == "--config" && i + 1 < argc) {
            fill.configPath = argv[++i];
        } else if (arg == "--dict" && i + 1 < argc) {
            dict = argv[++i];
        } else if (arg == "--min" && i + 1 < argc) {
            const auto value = engine::ParseInt32Invariant(argv[++i]);
            if (!value || *value < 0) return Usage();
            minWordLength = *value;
        } else if (arg == "--max" && i + 1 < argc) {
            const auto value = engine::ParseInt32Invariant(argv[++i]);
            // A longest word of no letters finds nothing: surely a slip.
            if (!value || *value < 1) return Usage();
            maxWordLength = *value;
        } else if (arg == "--board" && i + 1 < argc) {
            board = argv[++i];
        } else if (arg.rfind("--", 0) == 0) {
            return Usage();
        } else {
            // One list serves both uses: the words to check, or the rows of a board.
            words.push_back(arg);
        }
    }
    if (dict.empty()) dict = DefaultDictionary();
    if (command == "fill") {
        // Rows and columns left out are still 0 and fail here. An omitted --empty-rows is -1 and
        // passes, while 7 empty rows on a board of 6 are refused.
        if (!words.empty() || !seed || fill.rows <= 0 || fill.columns <= 0 || fill.emptyRows > fill.rows) return Usage();
        fill.dictPath = dict;
        fill.seed = *seed;
        return FillCommand(fill);
    }
    if (command == "stats" && words.empty()) return Stats(dict);
    if (command == "check" && !words.empty()) return Check(dict, minWordLength, words);
    // True when exactly one source is given; rows together with a file, or neither, fall through
    // to the usage text.
    if (command == "find" && (words.empty() != board.empty())) {
        return Find(dict, board, words, minWordLength, maxWordLength);
    }
    return Usage();
}
