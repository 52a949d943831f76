/*
 * Exercises BinaryQueue, a first-in first-out store of byte records kept in a file as a ring. The
 * file is a 40-byte header of five little-endian 64-bit numbers followed by the record area, where
 * each record is a 4-byte length and its bytes. The fixture changes a deque alongside the queue,
 * and tests compare the two after the queue has wrapped, grown or been reopened. Further cases
 * write hand-made damaged files and expect a BinaryQueueError.
 */
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/storage.h"
#include "sdk/analytics/sinks/binary_queue.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::BinaryQueue;

// Built from numbers so that zero bytes are kept; a plain C string would end at the first one.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int v : values) bytes += static_cast<char>(v);
    return bytes;
}

// Header fields sit at 0 (area size), 8 (first start), 16 (unringed end), 24 (last end) and 32
// (count). The step through unsigned char matters: 144 is stored as 0x90, which a signed char
// would widen to a negative number and so set all the higher bits.
std::int64_t Int64At(const std::string& file, std::size_t at) {
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(static_cast<unsigned char>(file[at + i])) << (8 * i);
    return static_cast<std::int64_t>(value);
}

// Writes the lowest byte first, so 102,400 (0x19000) becomes 00 90 01 and five zero bytes. The
// offsets count from the start of the file, not of the area, so an area's first usable offset is
// 40.
std::string Header(std::int64_t size, std::int64_t first, std::int64_t unringed, std::int64_t last, std::int64_t count) {
    std::string bytes;
    for (const std::int64_t v : {size, first, unringed, last, count})
        for (int i = 0; i < 8; ++i) bytes += static_cast<char>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF);
    return bytes;
}

// A record of the given size that says which one it is.
std::string Record(int index, std::size_t size) {
    // Index 7 gives "7:" followed by the letter h up to the size. The prefix keeps records apart
    // once the 26 letters repeat.
    std::string bytes = std::to_string(index) + ":";
    bytes.resize(size, static_cast<char>('a' + index % 26));
    return bytes;
}

class BinaryQueueTest : public lexiburst::test::EngineTest {
protected:
    std::filesystem::path Path() { return dataDir() / "queue"; }
    // A file that cannot be read gives an empty string, so size and content checks fail instead of
    // throwing.
    std::string FileBytes() { return engine::Storage::ReadFile(Path()).value_or(""); }

    // Adds a record and keeps it in the model of what the queue holds.
    void Add(BinaryQueue& queue, std::size_t size) {
        // The number goes up with each record in a test, so a lost, repeated or swapped record
        // shows in the comparison.
        const std::string record = Record(next++, size);
        queue.Add(record);
        model.push_back(record);
    }
    void Dequeue(BinaryQueue& queue, int count) {
        // The queue goes first, so if it throws, the model is still unchanged. The count must not
        // exceed what the model holds, as pop_front on an empty deque is undefined.
        queue.Dequeue(count);
        for (int i = 0; i < count; ++i) model.pop_front();
    }
    static std::vector<std::string> Records(BinaryQueue& queue) {
        std::vector<std::string> records;
        // ForEach hands over the open file and the length; the callback has to read the payload
        // itself.
        queue.ForEach([&](engine::BinaryFile& reader, std::int32_t length) {
            records.push_back(reader.ReadBytes(static_cast<std::size_t>(length)));
        });
        return records;
    }
    std::vector<std::string> Model() const { return {model.begin(), model.end()}; }

    std::deque<std::string> model;
    int next = 0;
};

TEST_F(BinaryQueueTest, ANewFileHoldsTheHeaderAndAZeroedArea) {
    BinaryQueue queue(Path());
    EXPECT_FALSE(queue.Exists()) << "the constructor touches no file";
    queue.Initialize();
    const std::string file = FileBytes();
    // 40 bytes of header plus the 102,400-byte area, allocated in full before any record exists.
    ASSERT_EQ(file.size(), 102'440u);
    EXPECT_EQ(file.substr(0, 40), Header(102'400, 40, 40, 40, 0));
    EXPECT_EQ(file.find_first_not_of('\0', 40), std::string::npos);
    EXPECT_EQ(queue.TotalFileSize(), 102'440);
    EXPECT_EQ(queue.InitialDebugData,
              "bufferSize: 102400 firstElementStart: 40 lastUnringedElementEnd: 40 lastElementEnd: 40 elementCount: 0 "
              "file.Position: 40 fileSize: 102440");
    queue.Initialize();
    EXPECT_EQ(FileBytes(), file) << "a second call does nothing";
}

TEST_F(BinaryQueueTest, TheFirstRecordLandsAtTheStartOfTheArea) {
    BinaryQueue queue(Path());
    queue.Initialize();
    const std::string payload(100, 'x');
    queue.Add(payload);
    const std::string file = FileBytes();
    // The length 100 is 0x64 with its lowest byte first. It takes bytes 40 to 43 and the payload
    // bytes 44 to 143, so the record ends at 144.
    EXPECT_EQ(file.substr(40, 4), Bytes({0x64, 0x00, 0x00, 0x00}));
    EXPECT_EQ(file.substr(44, 100), payload);
    EXPECT_EQ(Int64At(file, 24), 144) << "lastElementEnd";
    EXPECT_EQ(Int64At(file, 32), 1) << "elementCount";
    // Used bytes count the 4-byte length as well as the payload.
    EXPECT_EQ(queue.UsedBytes(), 104);
}

TEST_F(BinaryQueueTest, TheFirstAddThatReachesTheAreaSizeDoublesItBeforeWriting) {
    BinaryQueue queue(Path());
    queue.Initialize();
    for (int i = 0; i < 101; ++i) Add(queue, 1000);  // 101 × 1004 bytes: one more would reach 102,400
    EXPECT_EQ(FileBytes().size(), 102'440u);
    // 102 records need 102,408 bytes, more than the area's 102,400, so it doubles to 204,800 and
    // the file becomes 204,840 bytes with the header.
    Add(queue, 1000);
    const std::string file = FileBytes();
    EXPECT_EQ(file.size(), 204'840u);
    EXPECT_EQ(Int64At(file, 0), 204'800);
    EXPECT_EQ(queue.LastElementEnd(), 40 + 102 * 1004);
    EXPECT_EQ(Records(queue), Model());
}

struct RingCase {
    std::string name;
    // Takes the base fixture because the ring fixture is declared below and itself needs this type
    // as its parameter. Each case casts back to the ring fixture, which is valid because only that
    // fixture's test runs them.
    std::function<void(BinaryQueueTest&, BinaryQueue&)> act;
    bool ringed;
    std::int64_t bufferSize;
    std::int64_t lastRecordAt;  // where the newest record starts; 0: not checked
};

void PrintTo(const RingCase& c, std::ostream* os) { *os << c.name; }

class BinaryQueueRingTest : public BinaryQueueTest, public ::testing::WithParamInterface<RingCase> {
public:
    // 50 records of 2,004 bytes end at 100,240; removing ten frees the first
    // 20,040 bytes of the area, and the room at its end is 2,200 bytes.
    void FillAndFreeTheHead(BinaryQueue& queue) {
        for (int i = 0; i < 50; ++i) Add(queue, 2000);
        Dequeue(queue, 10);
    }
    // Add and Dequeue are protected in the base fixture, so the case lambdas, which are not
    // members, reach them through these two.
    void AddRecord(BinaryQueue& queue, std::size_t size) { Add(queue, size); }
    void Remove(BinaryQueue& queue, int count) { Dequeue(queue, count); }
};

TEST_P(BinaryQueueRingTest, KeepsEveryRecordInTheOrderAdded) {
    const auto& c = GetParam();
    {
        // The block destroys this queue before a second one opens the same file, so the later
        // comparison cannot draw on its memory.
        BinaryQueue queue(Path());
        queue.Initialize();
        c.act(*this, queue);
        EXPECT_EQ(queue.Ringed(), c.ringed);
        EXPECT_EQ(queue.BufferSize(), c.bufferSize);
        EXPECT_EQ(queue.TotalFileSize(), static_cast<std::int64_t>(FileBytes().size()));
        if (c.lastRecordAt != 0) {
            // Steps back from the end of the newest record over its payload and 4-byte length.
            // After a 3,000-byte record wraps, that is 3,044 - 3,000 - 4 = 40.
            EXPECT_EQ(queue.LastElementEnd() - static_cast<std::int64_t>(model.back().size()) - 4, c.lastRecordAt);
        }
        EXPECT_EQ(queue.ElementCount(), static_cast<std::int64_t>(model.size()));
        EXPECT_EQ(Records(queue), Model());
    }
    BinaryQueue reopened(Path());
    reopened.Initialize();
    EXPECT_EQ(Records(reopened), Model()) << "the file alone holds them";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BinaryQueueRingTest,
    ::testing::Values(
        RingCase{"FitsStrictlyBeforeTheHeadSoWrapsToTheStart",
                 [](BinaryQueueTest& t, BinaryQueue& q) {
                     auto& self = static_cast<BinaryQueueRingTest&>(t);
                     self.FillAndFreeTheHead(q);
                     // It needs 3,004 bytes and 2,200 are left at the end, so it goes to 40 and
                     // ends at 3,044, well before the oldest record at 20,080.
                     self.AddRecord(q, 3000);
                 },
                 true, 102'400, 40},
        RingCase{"WouldReachTheHeadExactlySoExpands",
                 [](BinaryQueueTest& t, BinaryQueue& q) {
                     auto& self = static_cast<BinaryQueueRingTest&>(t);
                     self.FillAndFreeTheHead(q);
                     // With its length it needs 20,040 bytes, so from 40 it would end at 20,080,
                     // exactly where the oldest record starts. Touching is not allowed, so the
                     // area doubles and the record goes behind the top at 100,240.
                     self.AddRecord(q, 20'036);
                 },
                 false, 204'800, 100'240},
        RingCase{"ExpandingARingedQueueMovesTheWrappedRecordsBehindTheTop",
                 [](BinaryQueueTest& t, BinaryQueue& q) {
                     auto& self = static_cast<BinaryQueueRingTest&>(t);
                     self.FillAndFreeTheHead(q);
                     self.AddRecord(q, 3000);
                     // From 3,044 this would end at 23,048 and overwrite the oldest record at
                     // 20,080. The expansion first moves the wrapped record to 100,240, where it
                     // ends at 103,244, and the new one starts there.
                     self.AddRecord(q, 20'000);
                 },
                 false, 204'800, 100'240 + 3004},
        RingCase{"DequeueAcrossTheWrap",
                 [](BinaryQueueTest& t, BinaryQueue& q) {
                     auto& self = static_cast<BinaryQueueRingTest&>(t);
                     self.FillAndFreeTheHead(q);
                     self.AddRecord(q, 3000);
                     self.AddRecord(q, 3000);
                     // One of the 42 held records remains, the second wrapped one. The head has
                     // followed the wrap to the start of the area, so the queue no longer counts
                     // as ringed.
                     self.Remove(q, 41);  // the forty of the top and the first wrapped one
                 },
                 false, 102'400, 0},
        RingCase{"EmptiedWhereItStands",
                 [](BinaryQueueTest& t, BinaryQueue& q) {
                     auto& self = static_cast<BinaryQueueRingTest&>(t);
                     self.FillAndFreeTheHead(q);
                     self.Remove(q, 40);
                     EXPECT_EQ(q.FirstElementStart(), q.LastElementEnd());
                     EXPECT_EQ(q.FirstElementStart(), 100'240) << "not moved back to 40";
                     // Even an empty queue goes on from where it stands: 2,200 bytes are left
                     // behind 100,240, so this record wraps.
                     self.AddRecord(q, 3000);
                 },
                 true, 102'400, 40}),
    [](const auto& info) { return info.param.name; });

TEST_F(BinaryQueueTest, DequeueingNothingRewritesTheSameHeader) {
    BinaryQueue queue(Path());
    queue.Initialize();
    Add(queue, 10);
    const std::string before = FileBytes();
    queue.Dequeue(0);
    EXPECT_EQ(FileBytes(), before);
    // The one record ends at 40 + 4 + 10 = 54. Position 40 is the end of the header.
    EXPECT_EQ(queue.DequeueDebugData,
              "bufferSize: 102400 firstElementStart: 40 lastUnringedElementEnd: 54 lastElementEnd: 54 elementCount: 1 "
              "file.Position: 40 fileSize: 102440 dequeueCount: 0");
}

TEST_F(BinaryQueueTest, DequeueingMoreThanItHoldsOrANegativeCountChangesNothing) {
    BinaryQueue queue(Path());
    queue.Initialize();
    Add(queue, 10);
    Add(queue, 10);
    const std::string before = FileBytes();
    try {
        // Two records are held, so three is one too many. The queue throws instead of removing the
        // two it has.
        queue.Dequeue(3);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "You tried to dequeue more items than are in the binary queue.");
    }
    try {
        queue.Dequeue(-1);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "You tried to dequeue negative number of events. This is not allowed.");
    }
    // Both refusals come before anything is written, so the file matches byte for byte.
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(Records(queue), Model());
}

TEST_F(BinaryQueueTest, ARecordLargerThanTwoDoublingsIsStoredAndReadBack) {
    {
        BinaryQueue queue(Path());
        queue.Initialize();
        Add(queue, 10);
        Add(queue, 500'000);
        // The second record needs 500,004 bytes on top of the 14 in use. 409,600 is still too
        // small after two doublings, so a third is needed within a single Add.
        EXPECT_EQ(queue.BufferSize(), 819'200);
        EXPECT_EQ(Records(queue), Model());
    }
    BinaryQueue reopened(Path());
    reopened.Initialize();
    EXPECT_EQ(Records(reopened), Model());
}

TEST_F(BinaryQueueTest, DebugDataNamesWhatCannotBeRead) {
    BinaryQueue queue(Path());
    // Asking before Initialize does not throw: the error's type and text take the place of the
    // position, and the numbers show an empty queue of the starting size.
    EXPECT_EQ(queue.GetDebugData(),
              "bufferSize: 102400 firstElementStart: 40 lastUnringedElementEnd: 40 lastElementEnd: 40 elementCount: 0 "
              "file.Position: bfn::BinaryQueueError:the queue file is not open fileSize: no file");
    queue.Initialize();
    queue.Delete();
    EXPECT_FALSE(queue.Exists());
}

struct DamageCase {
    std::string name;
    std::string file;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class BinaryQueueDamageTest : public BinaryQueueTest, public ::testing::WithParamInterface<DamageCase> {};

// A header that fits, with one record of the given length at 40.
std::string WithRecordLength(std::int32_t length, std::int64_t count = 1, std::int64_t last = 54) {
    // The last offset serves as both end fields, so the queue reads as not ringed. The default of
    // 54 fits a 10-byte record only, which lets a case break one thing at a time.
    std::string file = Header(1000, 40, last, last, count);
    file.resize(1040, '\0');
    // Shifting the unsigned form gives defined bytes for negative lengths too: -1 becomes four
    // 0xFF bytes.
    for (int i = 0; i < 4; ++i) file[40 + i] = static_cast<char>((static_cast<std::uint32_t>(length) >> (8 * i)) & 0xFF);
    return file;
}

TEST_P(BinaryQueueDamageTest, IsRefusedWithAClearError) {
    engine::Storage::WriteFile(Path(), GetParam().file);
    BinaryQueue queue(Path());
    try {
        queue.Initialize();
        // The error may come from Initialize or from this read; the test accepts either, as long
        // as the damage does not pass through both.
        Records(queue);
        ADD_FAILURE() << "the damage went unnoticed";
    } catch (const bfn::BinaryQueueError& e) {
        EXPECT_NE(std::string(e.what()).find("queue file"), std::string::npos) << e.what();
    }
}

// The bounds are tight in places. An area of 100 ends at 140, so 141 is one byte too far. With a
// count of 3, the first record already ends at 54, where the header says the last one does. A
// length of 4 ends at 48 while the header says 54.
INSTANTIATE_TEST_SUITE_P(
    Cases, BinaryQueueDamageTest,
    ::testing::Values(DamageCase{"ShortFile", std::string(10, '\0')},
                      DamageCase{"ShorterThanItsArea", Header(102'400, 40, 40, 40, 0) + std::string(100, '\0')},
                      DamageCase{"NegativeBufferSize", Header(-5, 40, 40, 40, 0)},
                      DamageCase{"ZeroBufferSize", Header(0, 40, 40, 40, 0)},
                      DamageCase{"HugeBufferSize",
                                 Header(std::numeric_limits<std::int64_t>::max(), 40, 40, 40, 0) + std::string(100, '\0')},
                      DamageCase{"OffsetBeforeTheArea", Header(100, 10, 40, 40, 0) + std::string(100, '\0')},
                      DamageCase{"OffsetPastTheArea", Header(100, 40, 40, 141, 1) + std::string(100, '\0')},
                      DamageCase{"NegativeCount", Header(100, 40, 40, 40, -1) + std::string(100, '\0')},
                      DamageCase{"LengthPastTheArea", WithRecordLength(5000)},
                      DamageCase{"NegativeLength", WithRecordLength(-1)},
                      DamageCase{"MoreRecordsThanHeld", WithRecordLength(10, 3)},
                      DamageCase{"RecordsEndElsewhere", WithRecordLength(4, 1, 54)}),
    [](const auto& info) { return info.param.name; });

}  // namespace
