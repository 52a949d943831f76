/*
 * Runs the engine's gzip reader on data packed by the gzip program: line splitting, several
 * members in one stream, the cap on inflated size, and damaged input. Tests pack their content
 * into the data folder first and skip themselves when that yields an empty path. Most entry points
 * throw GzipError on bad data, while the prefix form returns what it got together with an error
 * text.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/compression/gzip.h"
#include "engine/storage/storage.h"
#include "tests/support/engine_test.h"

namespace {

namespace fs = std::filesystem;

class GzipTest : public lexiburst::test::EngineTest {
protected:
    // Packs the bytes with the gzip program itself, so the test reads what
    // real tools write.
    fs::path Gzip(const std::string& name, const std::string& content) {
        const fs::path plain = dataDir() / name;
        // The temporary stream closes at the end of this statement, so the whole content is on
        // disk before gzip reads it.
        std::ofstream(plain, std::ios::binary) << content;
        // With -n the header carries no file name or time and stays at its fixed 10 bytes, which
        // the corruption test relies on. With -f an older packed file of the same name is
        // overwritten. Gzip replaces the plain file with one that has .gz added.
        const std::string command = "gzip -n -f \"" + plain.string() + "\"";
        if (std::system(command.c_str()) != 0) return {};
        return fs::path(plain.string() + ".gz");
    }

    std::string ReadAll(const fs::path& path) { return engine::Storage::ReadFile(path).value_or(""); }
};

TEST_F(GzipTest, AFileMadeByGzipInflatesToItsLines) {
    // Starts with a UTF-8 byte order mark and mixes CRLF, LF and lone CR endings. The literal is
    // split after the mark because the "a" of "alpha" is a hex digit and would be read as part of
    // the last escape.
    std::string content = "\xEF\xBB\xBF" "alpha\r\nbeta\ngamma\rdelta\n";
    std::vector<std::string> expected = {"alpha", "beta", "gamma", "delta"};
    for (int i = 0; i < 20000; ++i) {  // well past one inflate buffer
        content += "word" + std::to_string(i) + "\n";
        expected.push_back("word" + std::to_string(i));
    }
    const fs::path packed = Gzip("words.txt", content);
    if (packed.empty()) GTEST_SKIP() << "the gzip program is not installed";
    // The line form drops the mark, takes CRLF as one ending and adds no empty line after the
    // final one.
    EXPECT_EQ(engine::GzipInflateFileLines(packed), expected);
    const auto bytes = engine::GzipInflateFile(packed);
    // The byte form changes nothing: the mark and the CR bytes are still there.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content);
}

TEST_F(GzipTest, ConcatenatedMembersInflateAsOneStream) {
    const fs::path first = Gzip("first.txt", "one\n");
    const fs::path second = Gzip("second.txt", "two\n");
    if (first.empty() || second.empty()) GTEST_SKIP() << "the gzip program is not installed";
    EXPECT_EQ(engine::GzipInflateLines(ReadAll(first) + ReadAll(second)), (std::vector<std::string>{"one", "two"}));
}

TEST_F(GzipTest, DataThatInflatesPastTheCapIsRefused) {
    const fs::path packed = Gzip("big.txt", std::string(100000, 'x'));
    if (packed.empty()) GTEST_SKIP() << "the gzip program is not installed";
    // The cap is inclusive: 100000 bytes are refused at 99999 and accepted at 100000.
    engine::GzipSettings::maxInflatedBytes = 99999;
    EXPECT_THROW(engine::GzipInflateFile(packed), engine::GzipError);
    engine::GzipSettings::maxInflatedBytes = 100000;
    EXPECT_EQ(engine::GzipInflateFile(packed).size(), 100000u);
    const std::string data = ReadAll(packed);
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    EXPECT_THROW(engine::GzipInflate(bytes, 10), engine::GzipError) << "a cap may be given per call too";
}

TEST_F(GzipTest, BrokenDataIsAnErrorNotACrash) {
    const fs::path packed = Gzip("small.txt", "some text that is long enough to matter\n");
    if (packed.empty()) GTEST_SKIP() << "the gzip program is not installed";
    const std::string good = ReadAll(packed);
    std::string corrupt = good;
    // The header takes bytes 0 to 9, so byte 12 lies in the compressed data. XOR with a non-zero
    // value is sure to change it.
    corrupt[12] = static_cast<char>(corrupt[12] ^ 0x55);
    // A gzip member ends in 8 bytes, a checksum and a length. Cutting 6 leaves the compressed data
    // whole but takes away what it is checked against.
    EXPECT_THROW(engine::GzipInflate(good.substr(0, good.size() - 6)), engine::GzipError);
    EXPECT_THROW(engine::GzipInflate(corrupt), engine::GzipError);
    EXPECT_THROW(engine::GzipInflate(std::string("plain text, not gzip")), engine::GzipError);
    // Empty input is an error here, not an empty result.
    EXPECT_THROW(engine::GzipInflate(std::string()), engine::GzipError);
    EXPECT_THROW(engine::GzipInflateFile(dataDir() / "missing.gz"), engine::GzipError);
}

TEST_F(GzipTest, APrefixKeepsWhatInflatedBeforeTheDataFailed) {
    const fs::path packed = Gzip("lines.txt", "cat\ndog\n");
    if (packed.empty()) GTEST_SKIP() << "the gzip program is not installed";
    const std::string good = ReadAll(packed);
    // The span only points into the string, so the string has to outlive its use. The temporary
    // passed further down lives until the end of its full expression, which is long enough for the
    // call.
    const auto span = [](const std::string& data) {
        return std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    };
    const engine::GzipPrefix whole = engine::GzipInflatePrefix(span(good));
    EXPECT_TRUE(whole.error.empty());
    EXPECT_EQ(std::string(whole.bytes.begin(), whole.bytes.end()), "cat\ndog\n");

    const std::string cut = good.substr(0, good.size() - 6);
    const engine::GzipPrefix truncated = engine::GzipInflatePrefix(span(cut));
    EXPECT_EQ(truncated.error, "gzip data is truncated");
    // All 8 bytes arrive in spite of the error, since only the trailer was cut.
    EXPECT_EQ(std::string(truncated.bytes.begin(), truncated.bytes.end()), "cat\ndog\n");
    EXPECT_FALSE(engine::GzipInflatePrefix(span(std::string())).error.empty());
}

}  // namespace
