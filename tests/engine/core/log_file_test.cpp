/*
 * Covers the log's two kinds of sink, one that writes to a file of bounded size and one that
 * writes to a stream. Opening a file returns an error text, empty on success, and hands the sink's
 * token back through its last argument. Sinks belong to the static Log and outlast a test unless
 * they are removed, so tests pass their tokens to Track and TearDown takes them off. Some tests
 * also look at the fixture's own log to see that other sinks still get the full text.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/log_file.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Log;
using engine::LogFile;
using lexiburst::test::EngineTest;

// Opens the file afresh, so it sees what has reached the file and not what a writer still buffers.
// A missing file reads as an empty string.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogFileTest : public EngineTest {
protected:
    void TearDown() override {
        // A token may already be gone by now, because the link test removes its sinks itself.
        // Removing one twice has to do nothing.
        for (const Log::SinkToken token : _tokens) Log::RemoveSink(token);
        EngineTest::TearDown();
    }
    Log::SinkToken Track(Log::SinkToken token) {
        _tokens.push_back(token);
        return token;
    }

private:
    std::vector<Log::SinkToken> _tokens;
};

TEST_F(LogFileTest, EveryChannelGoesToTheFileAndTheLastRunsLogIsKeptBesideIt) {
    const auto file = dataDir() / "lexiburst.log";
    std::ofstream(file) << "[Info] the last run\n";
    Log::SinkToken token = 0;
    ASSERT_EQ(LogFile::Open(file, 1024, token), "");
    Track(token);
    Log::Info("started");
    Log::Warning("careful");
    // The sink is still open at this point, so each line must be flushed as it is logged.
    EXPECT_EQ(Read(file), "[Info] started\n[Warning] careful\n");
    EXPECT_EQ(Read(LogFile::PreviousOf(file)), "[Info] the last run\n");
}

TEST_F(LogFileTest, TheFileNeverGrowsPastItsBoundAndOnlyOnePreviousFileIsKept) {
    const auto file = dataDir() / "lexiburst.log";
    Log::SinkToken token = 0;
    ASSERT_EQ(LogFile::Open(file, 64, token), "");
    Track(token);
    // From number 10 on, a line takes 22 bytes with its level and line break. Two fit in 64 bytes
    // and a third would make 66, so the file moves aside again and again.
    for (int i = 0; i < 50; ++i) Log::Info("line number " + std::to_string(i));
    Log::Info(std::string(500, 'x'));
    EXPECT_LE(std::filesystem::file_size(file), 64u);
    EXPECT_LE(std::filesystem::file_size(LogFile::PreviousOf(file)), 64u);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "lexiburst.log.2"));
    EXPECT_EQ(Read(LogFile::PreviousOf(file)).substr(0, 22), "[Info] line number 49\n");
}

TEST_F(LogFileTest, AFileThatCannotBeWrittenIsReported) {
    Log::SinkToken token = 0;
    const auto file = dataDir() / "absent-folder" / "lexiburst.log";
    // Open does not create a missing folder; it returns the error instead.
    EXPECT_EQ(LogFile::Open(file, 1024, token), "cannot write " + file.string());
}

TEST_F(LogFileTest, ALinkAtTheLogsNameIsMovedAsideAndNeverWrittenThrough) {
    const auto file = dataDir() / "lexiburst.log";
    const auto outside = dataDir() / "outside" / "planted.log";
    std::filesystem::create_directories(outside.parent_path());
    // With a dangling link, writing through it would create the outside file; with a live link, it
    // would change the text there. The checks below tell both apart from a plain new log file.
    for (const bool dangling : {true, false}) {
        SCOPED_TRACE(dangling ? "dangling link" : "link to a file");
        // Removing a link removes the link itself and not its target, so the outside file is
        // removed separately.
        std::filesystem::remove(file);
        std::filesystem::remove(LogFile::PreviousOf(file));
        std::filesystem::remove(outside);
        if (!dangling) std::ofstream(outside) << "kept\n";
        std::filesystem::create_symlink(outside, file);
        Log::SinkToken token = 0;
        ASSERT_EQ(LogFile::Open(file, 1024, token), "");
        Track(token);
        Log::Info("inside");
        EXPECT_FALSE(std::filesystem::is_symlink(file));
        EXPECT_EQ(Read(file), "[Info] inside\n");
        EXPECT_EQ(std::filesystem::exists(outside), !dangling);
        if (!dangling) EXPECT_EQ(Read(outside), "kept\n");
        // Without this, the first round's sink would still be listening when the second round logs
        // its message.
        Log::RemoveSink(token);
    }
}

TEST_F(LogFileTest, TheConsoleShowsItsLevelAndUpAndNeverAnIdentifierKeptOffIt) {
    // A temporary file plays the console, so that the test can read back what was written.
    std::FILE* console = std::tmpfile();
    ASSERT_NE(console, nullptr);
    Track(Log::AddStreamSink(console, engine::LogLevel::Warning));
    Log::KeepOffConsole("3d1219c7c4c5404a");
    Log::Info("Running FindAllWords");
    Log::Warning("device 3d1219c7c4c5404a is new");
    Log::Error("broken");
    // A stream needs repositioning between writing and reading, and the text has to be read from
    // its start.
    std::rewind(console);
    char buffer[256] = {};
    const std::size_t read = std::fread(buffer, 1, sizeof buffer - 1, console);
    // The sink keeps this pointer until TearDown removes it, so nothing may be logged from here to
    // the end of the test.
    std::fclose(console);
    EXPECT_EQ(std::string(buffer, read), "[Warning] device <hidden> is new\n[Error] broken\n");
    // The identifier is hidden in the stream sink only; the test's own log keeps it in full.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "device 3d1219c7c4c5404a is new"));
}

TEST_F(LogFileTest, AConsoleWithAFilterShowsOnlyWhatItLetsThroughAndOtherSinksStillSeeAll) {
    std::FILE* console = std::tmpfile();
    ASSERT_NE(console, nullptr);
    // Returning true lets a message through. The level has to pass as well.
    Track(Log::AddStreamSink(console, engine::LogLevel::Warning, [](engine::LogLevel, const std::string& message) {
        return message.find("explained") == std::string::npos;
    }));
    Log::Error("explained already");
    Log::Error("news");
    std::rewind(console);
    char buffer[256] = {};
    const std::size_t read = std::fread(buffer, 1, sizeof buffer - 1, console);
    std::fclose(console);
    EXPECT_EQ(std::string(buffer, read), "[Error] news\n");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "explained already"));
}

}  // namespace
