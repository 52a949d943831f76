/*
 * Checks the reading of gzip word lists at two levels. ReadLines hands each line to a callback and
 * throws on failure, while LoadDefaultWordList turns the same failures into an error text beside
 * whatever words it has read. The tests write small files into the data directory, then damage
 * them, leave them out or ask for a stop.
 */
#include <filesystem>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "board/dictionaries/word_list_file.h"
#include "tests/board/dictionaries/dictionaries_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class WordListFileTest : public test::EngineTest {};

TEST_F(WordListFileTest, TheDefaultListReadsEveryLineEndAndSkipsBlanks) {
    const auto path = dataDir() / "words.bytes";
    // The literal is split after the byte order mark because the "ca" of "cat" would otherwise be
    // read as more hex digits. The text mixes all three line ends, has blank and space-only lines,
    // and leaves "zebra" without an end; five words remain.
    test::WriteGzipFile(path, "\xEF\xBB\xBF" "cat\r\n  Apple \r\n\r\nat\rdog\n\n  \nzebra");
    const auto load = WordListFile::LoadDefaultWordList(path);
    EXPECT_TRUE(load.error.empty());
    EXPECT_FALSE(load.stopped);
    EXPECT_EQ(load.words->WordCount(), 5u);
    for (const char* word : {"cat", "apple", "dog", "zebra"}) EXPECT_TRUE(load.words->Search(word, 3)) << word;
    // The second argument is the least length a search accepts, so "at" is in the list but is
    // found only with 2.
    EXPECT_FALSE(load.words->Search("at", 3));
    EXPECT_TRUE(load.words->Search("at", 2));
}

TEST_F(WordListFileTest, AMissingFileIsReportedWithNoWords) {
    const auto missing = WordListFile::LoadDefaultWordList(dataDir() / "absent.bytes");
    EXPECT_FALSE(missing.error.empty());
    // The word list exists even after a failure, so callers can use it without a null check.
    EXPECT_EQ(missing.words->WordCount(), 0u);
    EXPECT_THROW(WordListFile::ReadLines(dataDir() / "absent.bytes", [](std::string_view) {}), std::exception);
}

// A stream that fails part-way keeps every whole line read before the
// failure and reports it; a line the failure cut off is not trusted.
TEST_F(WordListFileTest, AStreamFailingPartWayKeepsTheWholeLinesBeforeIt) {
    const auto path = dataDir() / "truncated.bytes";
    test::WriteGzipFile(path, "cat\ndog\n");
    // A gzip trailer is 8 bytes long, so taking 6 leaves the compressed data whole. Both lines can
    // be decoded, and only the check at the end fails.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 6);  // cut the trailer
    const auto truncated = WordListFile::LoadDefaultWordList(path);
    EXPECT_FALSE(truncated.error.empty());
    EXPECT_EQ(truncated.words->WordCount(), 2u);
    EXPECT_TRUE(truncated.words->Search("dog", 3));

    std::vector<std::string> lines;
    // The lines reach the callback before the exception does, so a caller has already acted on
    // them when it learns of the failure.
    EXPECT_THROW(WordListFile::ReadLines(path, [&](std::string_view line) { lines.emplace_back(line); }),
                 std::exception);
    EXPECT_EQ(lines, (std::vector<std::string>{"cat", "dog"}));

    // A long list cut mid-stream: the lines before the cut, never the cut one.
    std::string text;
    // Numbered lines give each position one right text. A cut "word1234" that came through as
    // "word123" would fail the comparison in the loop below.
    for (int i = 0; i < 40000; ++i) text += "word" + std::to_string(i) + "\n";
    const auto longPath = dataDir() / "cut.bytes";
    test::WriteGzipFile(longPath, text);
    std::filesystem::resize_file(longPath, std::filesystem::file_size(longPath) / 2);
    lines.clear();
    EXPECT_THROW(WordListFile::ReadLines(longPath, [&](std::string_view line) { lines.emplace_back(line); }),
                 std::exception);
    ASSERT_FALSE(lines.empty());
    EXPECT_LT(lines.size(), 40000u);
    for (std::size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(lines[i], "word" + std::to_string(i));
    const auto cut = WordListFile::LoadDefaultWordList(longPath);
    EXPECT_FALSE(cut.error.empty());
    // The words are all different, so the trie's count can be compared with the number of lines.
    EXPECT_EQ(cut.words->WordCount(), lines.size());
}

TEST_F(WordListFileTest, AStopRequestEndsTheReadEarly) {
    const auto path = dataDir() / "words.bytes";
    test::WriteGzipFile(path, "cat\ndog\n");
    std::stop_source stop;
    // The stop is requested before the load begins, so not even the first line may be taken in.
    stop.request_stop();
    const auto load = WordListFile::LoadDefaultWordList(path, stop.get_token());
    EXPECT_TRUE(load.stopped);
    EXPECT_EQ(load.words->WordCount(), 0u);
}

}  // namespace
}  // namespace lexiburst
