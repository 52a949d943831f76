/*
 * Checks which paths the storage layer agrees to read and how it refuses the rest, using real
 * files, links, a named pipe, a device and the kernel's /proc. A refusal comes as a
 * std::runtime_error and a missing file as an empty optional; one helper folds these and the text
 * into a string, so that a table of cases can compare them. The size cap is tested on both sides
 * of its edge, then on a file whose reported size says nothing.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/storage.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;
namespace fs = std::filesystem;

class StorageReadsTest : public EngineTest {
protected:
    // What a read of at most `maxBytes` gives: the text, "<none>", or what it threw.
    static std::string ReadOutcome(const fs::path& path, std::uintmax_t maxBytes = 100) {
        try {
            return engine::Storage::ReadRegularFile(path, maxBytes).value_or("<none>");
        } catch (const std::runtime_error& e) {
            return std::string("thrown: ") + e.what();
        }
    }
};

TEST_F(StorageReadsTest, OnlyARegularFileWithinTheCapIsRead) {
    const fs::path plain = dataDir() / "plain.json";
    std::ofstream(plain, std::ios::binary) << "0123456789";
    const fs::path pipe = dataDir() / "pipe.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path zeros = dataDir() / "zeros.json";
    // /dev/zero has no end, so a read that followed this link without checking the type of its
    // target would not stop by itself. The link to the plain file below shows that links as such
    // are accepted.
    fs::create_symlink("/dev/zero", zeros);
    const fs::path toPlain = dataDir() / "to-plain.json";
    fs::create_symlink(plain, toPlain);
    const fs::path folder = dataDir() / "folder.json";
    fs::create_directories(folder);

    struct Case {
        fs::path path;
        std::uintmax_t maxBytes;
        std::string outcome;
    };
    // The cap is inclusive: the ten-byte file is read at 10 and refused at 9.
    const Case cases[] = {
        {plain, 100, "0123456789"},
        {plain, 10, "0123456789"},
        {toPlain, 100, "0123456789"},
        {dataDir() / "missing.json", 100, "<none>"},
        {plain, 9, "thrown: Cannot read " + plain.string() + ": it is larger than 9 bytes"},
        // Neither waits for a writer nor reads without end.
        {pipe, 100, "thrown: Cannot read " + pipe.string() + ": it is not a regular file"},
        {zeros, 100, "thrown: Cannot read " + zeros.string() + ": it is not a regular file"},
        {folder, 100, "thrown: Cannot read " + folder.string() + ": it is a folder"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadOutcome(c.path, c.maxBytes), c.outcome) << c.path;

    // ReadFile meets the same pipe and device but gives an empty optional where ReadRegularFile
    // throws.
    EXPECT_EQ(engine::Storage::ReadFile(pipe), std::nullopt);
    EXPECT_EQ(engine::Storage::ReadFile(zeros), std::nullopt);
    EXPECT_EQ(engine::Storage::ReadFile(plain), "0123456789");
}

TEST_F(StorageReadsTest, TheCapHoldsForAFileThatReportsNoSize) {
    // The kernel's own files report a size of 0 and are read to their end.
    const auto status = engine::Storage::ReadRegularFile("/proc/self/status", 1u << 20);
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(status->find("Name:"), std::string::npos);
    // Comparing the reported size with the cap would let this pass, since 0 is below 16, so the
    // bytes have to be counted as they are read.
    EXPECT_THROW((void)engine::Storage::ReadRegularFile("/proc/self/status", 16), std::runtime_error);
}

}  // namespace
