/*
 * Checks the byte layout BinaryFile writes, how it moves and grows, and which files and strings it
 * refuses. Several tests write through BinaryFile and read the raw bytes back through Storage, or
 * plant raw bytes for BinaryFile to read, so a mistake made alike in writing and reading would
 * still show. They share one path, and written data is flushed or closed before its bytes are
 * compared.
 */
#include <cstdint>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/binary_file.h"
#include "engine/storage/storage.h"
#include "tests/support/engine_test.h"

namespace {

using engine::BinaryFile;
using engine::BinaryFileError;
using engine::BinaryFileMode;
using lexiburst::test::TestEnvironment;

std::filesystem::path FilePath() { return TestEnvironment::DataDir() / "binary"; }

// A file that can't be read gives an empty list, the same as an empty file.
std::vector<std::uint8_t> Bytes() {
    const auto text = engine::Storage::ReadFile(FilePath()).value_or("");
    return {text.begin(), text.end()};
}

void Plant(const std::vector<std::uint8_t>& bytes) {
    engine::Storage::WriteFile(FilePath(), std::string(bytes.begin(), bytes.end()));
}

TEST(BinaryFileTest, WritesLittleEndianValuesAndPrefixedStrings) {
    BinaryFile file(FilePath(), BinaryFileMode::Create);
    file.WriteUInt8(1);
    file.WriteBool(true);
    file.WriteInt8(-2);
    file.WriteInt32(0x01020304);
    file.WriteInt64(-1);
    file.WriteString("Hé");
    file.Flush();
    // 1 + 1 + 1 + 4 + 8 for the numbers, then one prefix byte and three of text: é takes two bytes
    // in UTF-8, and the prefix counts bytes, not characters.
    EXPECT_EQ(file.Position(), 19);
    EXPECT_EQ(file.Length(), 19);
    EXPECT_EQ(Bytes(), (std::vector<std::uint8_t>{0x01, 0x01, 0xFE, 0x04, 0x03, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFF,
                                                  0xFF, 0xFF, 0xFF, 0xFF, 0x03, 'H', 0xC3, 0xA9}));

    file.Seek(0);
    EXPECT_EQ(file.ReadUInt8(), 1);
    EXPECT_TRUE(file.ReadBool());
    EXPECT_EQ(file.ReadInt8(), -2);
    EXPECT_EQ(file.ReadInt32(), 0x01020304);
    EXPECT_EQ(file.ReadInt64(), -1);
    EXPECT_EQ(file.ReadString(), "Hé");
    EXPECT_EQ(file.Remaining(), 0);
}

struct PrefixCase {
    std::string name;
    std::size_t length;
    std::vector<std::uint8_t> prefix;
};

// GoogleTest finds this by the argument type and prints the case name in place of the raw
// contents.
void PrintTo(const PrefixCase& c, std::ostream* os) { *os << c.name; }

class BinaryFilePrefixTest : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(BinaryFilePrefixTest, CountsSevenBitsPerByteLowGroupFirst) {
    const auto& c = GetParam();
    const std::string text(c.length, 'x');
    {
        // The scope closes the file, so the whole string is written before Bytes reads it.
        BinaryFile file(FilePath(), BinaryFileMode::Create);
        file.WriteString(text);
    }
    const auto bytes = Bytes();
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(c.prefix.size())), c.prefix);
    BinaryFile file(FilePath(), BinaryFileMode::Open);
    EXPECT_EQ(file.ReadString(), text);
}

// A set high bit means another byte follows. 200 has 72 in its low seven bits, written as 0xC8
// with the high bit, and 1 above them. 127 still fits one byte, 128 needs two and 16384 three.
INSTANTIATE_TEST_SUITE_P(Cases, BinaryFilePrefixTest,
                         ::testing::Values(PrefixCase{"Empty", 0, {0x00}}, PrefixCase{"OneByte", 127, {0x7F}},
                                           PrefixCase{"TwoBytes", 128, {0x80, 0x01}},
                                           PrefixCase{"TwoHundred", 200, {0xC8, 0x01}},
                                           PrefixCase{"ThreeBytes", 16384, {0x80, 0x80, 0x01}}),
                         [](const auto& info) { return info.param.name; });

TEST(BinaryFileTest, OverwritesInPlaceAndGrowsBeyondTheEnd) {
    {
        BinaryFile file(FilePath(), BinaryFileMode::Create);
        file.WriteInt32(1);
        file.WriteInt32(2);
        file.Seek(0);
        file.WriteInt32(7);
        // Two past the end of the 8 bytes: writing at 10 leaves zeros at 8 and 9 and makes the
        // length 11.
        file.Seek(10);
        file.WriteUInt8(9);
    }
    EXPECT_EQ(Bytes(), (std::vector<std::uint8_t>{7, 0, 0, 0, 2, 0, 0, 0, 0, 0, 9}));
    BinaryFile reopened(FilePath(), BinaryFileMode::OpenOrCreate);
    // OpenOrCreate keeps the contents and starts reading at position 0.
    EXPECT_EQ(reopened.Length(), 11);
    EXPECT_EQ(reopened.ReadInt32(), 7);
}

struct DamageCase {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class BinaryFileDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(BinaryFileDamageTest, AStringThatTheFileCannotHoldIsRefused) {
    Plant(GetParam().bytes);
    BinaryFile file(FilePath(), BinaryFileMode::Open);
    EXPECT_THROW(file.ReadString(), BinaryFileError);
}

// The prefix fails in a different way each time: none at all, cut after a byte that promises
// another, too many bytes, a length of 0xFFFFFFFF that is above the int32 maximum, and 5 where
// only 2 bytes are left.
INSTANTIATE_TEST_SUITE_P(
    Cases, BinaryFileDamageTest,
    ::testing::Values(DamageCase{"NoPrefix", {}}, DamageCase{"PrefixCut", {0x80}},
                      DamageCase{"SixBytePrefix", {0x81, 0x80, 0x80, 0x80, 0x80, 0x00, 'a'}},
                      DamageCase{"BeyondInt32", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
                      DamageCase{"LengthPastTheEnd", {0x05, 'a', 'b'}}),
    [](const auto& info) { return info.param.name; });

TEST(BinaryFileTest, ReadingPastTheEndThrows) {
    Plant({1, 2, 3});
    BinaryFile file(FilePath(), BinaryFileMode::Open);
    EXPECT_THROW(file.ReadInt32(), BinaryFileError);
    // The end itself is a valid position; only reading from there fails.
    file.Seek(3);
    EXPECT_THROW(file.ReadUInt8(), BinaryFileError);
    EXPECT_THROW(file.Seek(-1), BinaryFileError);
}

TEST(BinaryFileTest, RefusesAMissingFileInOpenModeAndAFolderInEveryMode) {
    EXPECT_THROW(BinaryFile(FilePath(), BinaryFileMode::Open), BinaryFileError);
    // A refused open must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    std::filesystem::create_directory(FilePath());
    for (const auto mode : {BinaryFileMode::Open, BinaryFileMode::Create, BinaryFileMode::OpenOrCreate})
        EXPECT_THROW(BinaryFile(FilePath(), mode), BinaryFileError);
    // The failed Create must not have replaced the folder by a file.
    EXPECT_TRUE(std::filesystem::is_directory(FilePath()));
}

TEST(BinaryFileTest, AClosedFileRefusesWork) {
    BinaryFile file(FilePath(), BinaryFileMode::Create);
    file.Close();
    // Closing twice is allowed; writing afterwards isn't.
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_THROW(file.WriteInt32(1), BinaryFileError);
}

}  // namespace
