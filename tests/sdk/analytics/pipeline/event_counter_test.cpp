/*
 * Runs bfn::EventCounter against its file on disk and compares stored bytes, so a change of layout
 * fails here even when counting still works. Counters built in one test share nothing but the file
 * at EventCounter::FilePath(), and a second one therefore plays the part of a later launch. The
 * fixture goes round the counter with engine::Storage to read that file or to put damaged bytes in
 * its place. A damaged file has to be moved aside, with counting off for that counter, before the
 * next one can start afresh.
 */
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/storage.h"
#include "sdk/analytics/pipeline/event_counter.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::EventCounter;
using bfn::LoadState;
using Bytes = std::vector<std::uint8_t>;

class EventCounterTest : public lexiburst::test::EngineTest {
protected:
    // A file that can't be read and an empty file both come back as no bytes, so tests that care
    // whether the file exists ask the filesystem.
    static Bytes FileBytes(const std::filesystem::path& path = EventCounter::FilePath()) {
        const auto text = engine::Storage::ReadFile(path);
        if (!text) return {};
        return {text->begin(), text->end()};
    }
    // Has to run before the counter meant to read these bytes is built.
    static void Plant(const Bytes& bytes) {
        engine::Storage::WriteFile(EventCounter::FilePath(), std::string(bytes.begin(), bytes.end()));
    }
    // -1 means the counter has no count for the name. It can't be mistaken for a count here, since
    // the tests seed and reach positive counts.
    static int CountOf(EventCounter& counter, const std::string& name) {
        std::int32_t count = -1;
        return counter.TryGetEventCount(name, count) ? count : -1;
    }
};

TEST_F(EventCounterTest, AFreshInstallCountsEachNameFromOne) {
    EventCounter counter(true);
    counter.IncrementCount("A");
    counter.IncrementCount("B");
    EXPECT_EQ(counter.GetLoadState(), LoadState::Loaded);
    EXPECT_EQ(FileBytes(), (Bytes{0x01, 0x01, 0x02, 0x00, 0x00, 0x00, 0x01, 0x41, 0x01, 0x42, 0x01, 0x00, 0x00, 0x00,
                                  0x01, 0x00, 0x00, 0x00}));
}

// The names sit together ahead of the counts, so adding "Cc" shifts the counts already stored. A
// must still reach 3 (one, then two more after the shift), with B and Cc at 1.
TEST_F(EventCounterTest, ANewNameMovesTheCountsAndOlderNamesKeepTheirOwn) {
    EventCounter counter(true);
    counter.IncrementCount("A");
    counter.IncrementCount("B");
    counter.IncrementCount("Cc");
    counter.IncrementCount("A");
    counter.IncrementCount("A");
    EXPECT_EQ(FileBytes(), (Bytes{0x01, 0x01, 0x03, 0x00, 0x00, 0x00, 0x01, 0x41, 0x01, 0x42, 0x02, 0x43, 0x63, 0x03,
                                  0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
    // The first counter is still alive here, so its counts must have reached the disk as they were
    // made, not on destruction.
    EventCounter reloaded(false);
    EXPECT_EQ(CountOf(reloaded, "A"), 3);
    EXPECT_EQ(CountOf(reloaded, "Cc"), 1);
    EXPECT_EQ(CountOf(reloaded, "D"), -1);
    // The stored flag wins over the constructor's.
    EXPECT_TRUE(reloaded.Enabled());
}

// A length of 200 doesn't fit in seven bits: 200 = 1 * 128 + 72, so the first byte is 72 with the
// high bit set (0xC8) and the second is 1.
TEST_F(EventCounterTest, ALongNameHasATwoBytePrefix) {
    EventCounter counter(true);
    counter.IncrementCount(std::string(200, 'n'));
    const Bytes bytes = FileBytes();
    // Fatal on purpose: the index checks below need the bytes to be there.
    ASSERT_EQ(bytes.size(), 6u + 2u + 200u + 4u);
    EXPECT_EQ(bytes[6], 0xC8);
    EXPECT_EQ(bytes[7], 0x01);
}

// With false, a name has to be seeded by SetEventCount before IncrementCount has an effect on it.
// Game_End is not seeded and stays unknown, while Ad_Impression goes from 3 to 4.
TEST_F(EventCounterTest, AnUpdateStartCountsOnlyTheNamesItIsGiven) {
    EventCounter counter(false);
    counter.IncrementCount("Game_End");
    counter.SetEventCount("Ad_Impression", 3);
    counter.IncrementCount("Ad_Impression");
    EXPECT_EQ(CountOf(counter, "Game_End"), -1);
    EXPECT_EQ(CountOf(counter, "Ad_Impression"), 4);
    const Bytes bytes = FileBytes();
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[1], 0x00);
    // A lower seeded count is taken as it is.
    counter.SetEventCount("Ad_Impression", 1);
    EXPECT_EQ(CountOf(counter, "Ad_Impression"), 1);
}

TEST_F(EventCounterTest, DeleteFileRemovesTheCounts) {
    {
        EventCounter counter(true);
        counter.IncrementCount("A");
    }
    EXPECT_TRUE(std::filesystem::exists(EventCounter::FilePath()));
    EventCounter::DeleteFile();
    // The second call finds no file and must still return quietly.
    EventCounter::DeleteFile();
    EXPECT_FALSE(std::filesystem::exists(EventCounter::FilePath()));
}

struct DamagedCase {
    std::string name;
    Bytes bytes;
};

// Found by GoogleTest through argument lookup; failures then show the case's name instead of a
// dump of its bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class EventCounterDamagedFileTest : public EventCounterTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(EventCounterDamagedFileTest, IsKeptAsideAndCountsNothingForTheRun) {
    const auto& c = GetParam();
    Plant(c.bytes);
    EventCounter counter(true);
    // After a failed load both calls must be without effect. If either saved, the file would exist
    // again and the check below would fail.
    counter.IncrementCount("A");
    counter.SetEventCount("B", 5);
    EXPECT_EQ(counter.GetLoadState(), LoadState::FailedToLoad);
    EXPECT_EQ(CountOf(counter, "A"), -1);
    EXPECT_FALSE(std::filesystem::exists(EventCounter::FilePath()));
    const auto aside = std::filesystem::path(EventCounter::FilePath().string() + ".corrupt");
    EXPECT_EQ(FileBytes(aside), c.bytes);
    // Several calls met the failed load, but it is logged once.
    EXPECT_EQ(log().Messages(engine::LogLevel::Error).size(), 1u);

    // The next launch starts afresh, and a second damaged file keeps the first.
    Plant(c.bytes);
    EventCounter next(true);
    next.IncrementCount("A");
    EXPECT_EQ(next.GetLoadState(), LoadState::FailedToLoad);
    EXPECT_EQ(FileBytes(std::filesystem::path(aside.string() + ".1")), c.bytes);
    // Both damaged files have been moved away by now, so this counter finds no file and counts
    // from one.
    EventCounter fresh(true);
    fresh.IncrementCount("A");
    EXPECT_EQ(fresh.GetLoadState(), LoadState::Loaded);
    EXPECT_EQ(CountOf(fresh, "A"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventCounterDamagedFileTest,
    ::testing::Values(DamagedCase{"CutInsideAName", {0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x08, 0x41, 0x42, 0x43, 0x44, 0x45}},
                      DamagedCase{"NegativeNameCount", {0x01, 0x01, 0xFF, 0xFF, 0xFF, 0xFF}},
                      DamagedCase{"HugeNameCount", {0x01, 0x01, 0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0x41}},
                      DamagedCase{"SixBytePrefix",
                                  {0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x81, 0x80, 0x80, 0x80, 0x80, 0x00, 0x41, 0x01,
                                   0x00, 0x00, 0x00}},
                      DamagedCase{"LengthPastTheEnd",
                                  {0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x7F, 0x41, 0x01, 0x00, 0x00, 0x00}},
                      DamagedCase{"CountsMissing", {0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x01, 0x41, 0x01, 0x00}},
                      DamagedCase{"Empty", {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(EventCounterTest, AFolderInThePlaceOfTheFileIsLeftAlone) {
    // A folder can't be loaded as counts, but unlike a damaged file it must not be renamed out of
    // the way.
    std::filesystem::create_directory(EventCounter::FilePath());
    EventCounter counter(true);
    counter.IncrementCount("A");
    EXPECT_EQ(counter.GetLoadState(), LoadState::FailedToLoad);
    EXPECT_TRUE(std::filesystem::is_directory(EventCounter::FilePath()));
    EXPECT_EQ(log().Messages(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
