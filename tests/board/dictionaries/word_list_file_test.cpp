#include <filesystem>
#include <stop_token>

#include <gtest/gtest.h>

#include "board/dictionaries/word_list_file.h"
#include "tests/board/dictionaries/dictionaries_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class WordListFileTest : public test::EngineTest {};

TEST_F(WordListFileTest, TheDefaultListReadsEveryLineEndAndSkipsBlanks) {
    const auto path = dataDir() / "words.bytes";
    test::WriteGzipFile(path, "\xEF\xBB\xBF" "cat\r\n  Apple \r\n\r\nat\rdog\n\n  \nzebra");
    const auto load = WordListFile::LoadDefaultWordList(path);
    EXPECT_TRUE(load.error.empty());
    EXPECT_FALSE(load.stopped);
    EXPECT_EQ(load.words->WordCount(), 5u);
    for (const char* word : {"cat", "apple", "dog", "zebra"}) EXPECT_TRUE(load.words->Search(word, 3)) << word;
    EXPECT_FALSE(load.words->Search("at", 3));
    EXPECT_TRUE(load.words->Search("at", 2));
}

TEST_F(WordListFileTest, AMissingOrCorruptFileIsReportedWithNoWords) {
    const auto missing = WordListFile::LoadDefaultWordList(dataDir() / "absent.bytes");
    EXPECT_FALSE(missing.error.empty());
    EXPECT_EQ(missing.words->WordCount(), 0u);

    const auto path = dataDir() / "corrupt.bytes";
    test::WriteGzipFile(path, "cat\ndog\n");
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 6);  // cut the trailer
    const auto corrupt = WordListFile::LoadDefaultWordList(path);
    EXPECT_FALSE(corrupt.error.empty());
    EXPECT_EQ(corrupt.words->WordCount(), 0u);
}

TEST_F(WordListFileTest, AStopRequestEndsTheReadEarly) {
    const auto path = dataDir() / "words.bytes";
    test::WriteGzipFile(path, "cat\ndog\n");
    std::stop_source stop;
    stop.request_stop();
    const auto load = WordListFile::LoadDefaultWordList(path, stop.get_token());
    EXPECT_TRUE(load.stopped);
    EXPECT_EQ(load.words->WordCount(), 0u);
}

}  // namespace
}  // namespace lexiburst
