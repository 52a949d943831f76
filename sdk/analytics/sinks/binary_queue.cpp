/*
 * Keeps a first-in, first-out queue of byte records in one file: a header of five 64-bit numbers
 * followed by a ring-shaped data area. Initialize must come first, since it opens the file and
 * loads the header into the members that the other operations work on. New records go in at the
 * end and wrap to the start of the area when the top has no room; the area doubles when it is too
 * full. Operations that change the queue finish by writing the header back.
 */
#include "sdk/analytics/sinks/binary_queue.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

#include "engine/core/type_name.h"
#include "engine/storage/storage.h"

namespace bfn {

namespace {

// Writes the low byte first: 258 becomes 02 01 and six zero bytes. The layout must match what
// ReadHeader reads back with ReadInt64.
void PutInt64(std::string& bytes, std::int64_t value) {
    const auto raw = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) bytes += static_cast<char>((raw >> (8 * i)) & 0xFF);
}

// A single write may store only part of the bytes, so the loop continues from where it stopped. A
// call interrupted by a signal is repeated. The descriptor stays open on failure; closing it is
// the caller's task.
void WriteAllTo(int fd, const char* bytes, std::size_t count, const std::filesystem::path& path) {
    while (count > 0) {
        const ssize_t put = ::write(fd, bytes, count);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) throw engine::BinaryFileError("Cannot write " + path.string() + ": " + std::strerror(errno));
        bytes += put;
        count -= static_cast<std::size_t>(put);
    }
}

// Turns a failed read into text of the form type:message, so that GetDebugData still produces its
// line when the file is closed or missing.
std::string Slot(const std::function<std::string()>& read) {
    try {
        return read();
    } catch (const std::exception& e) {
        return engine::TypeName(typeid(e)) + ":" + e.what();
    }
}

}  // namespace

BinaryQueue::BinaryQueue(std::filesystem::path path) : filePath(std::move(path)) {}

BinaryQueue::~BinaryQueue() = default;

engine::BinaryFile& BinaryQueue::File() {
    if (!file) throw BinaryQueueError("The queue file " + filePath.string() + " is not open");
    return *file;
}

// Does nothing once it has succeeded. If the header is rejected, the file is closed again, so
// File() throws instead of letting operations run on members that do not describe the file.
void BinaryQueue::Initialize() {
    if (initialized) return;
    if (!Exists()) CreateFile();
    file = std::make_unique<engine::BinaryFile>(filePath, engine::BinaryFileMode::Open);
    try {
        ReadHeader();
    } catch (...) {
        file.reset();
        throw;
    }
    InitialDebugData = GetDebugData();
    initialized = true;
}

// Made whole beside the target and renamed over it: a crash leaves no torn
// file, and a link planted under the temporary's name is never written
// through, since the temporary is created exclusively.
void BinaryQueue::CreateFile() {
    std::string header;
    for (const std::int64_t value : {bufferSize, firstElementStart, lastUnringedElementEnd, lastElementEnd, elementCount})
        PutInt64(header, value);
    auto temporary = engine::Storage::CreateTemporaryBeside(filePath);
    try {
        WriteAllTo(temporary.fd, header.data(), header.size(), temporary.path);
        static const std::string zeros(64 * 1024, '\0');
        // Fills the data area in pieces of at most 64 KiB: 100000 bytes take one write of 65536
        // and one of 34464. The full length matters, because ReadHeader rejects a file whose size
        // does not match its header.
        for (std::int64_t left = bufferSize; left > 0;) {
            const auto chunk = static_cast<std::size_t>(std::min<std::int64_t>(left, static_cast<std::int64_t>(zeros.size())));
            WriteAllTo(temporary.fd, zeros.data(), chunk, temporary.path);
            left -= static_cast<std::int64_t>(chunk);
        }
    } catch (...) {
        ::close(temporary.fd);
        // The error code absorbs a failed removal, so the exception that caused the cleanup is the
        // one that reaches the caller.
        std::error_code ignored;
        std::filesystem::remove(temporary.path, ignored);
        throw;
    }
    engine::Storage::ReplaceWithTemporary(temporary, filePath);
}

// Reads the five numbers into locals and stores them only after all checks, so a damaged header
// leaves the members as they were.
void BinaryQueue::ReadHeader() {
    engine::BinaryFile& f = File();
    const std::int64_t length = f.Length();
    if (length < HeaderSize)
        throw BinaryQueueError("The queue file " + filePath.string() + " is shorter than its header");
    f.Seek(0);
    const std::int64_t size = f.ReadInt64();
    const std::int64_t first = f.ReadInt64();
    const std::int64_t unringedEnd = f.ReadInt64();
    const std::int64_t last = f.ReadInt64();
    const std::int64_t count = f.ReadInt64();
    const auto damaged = [&](const std::string& what) {
        return BinaryQueueError("The queue file " + filePath.string() + " is damaged: " + what);
    };
    // The upper bound keeps size + HeaderSize in the following checks from overflowing.
    if (size <= 0 || size > std::numeric_limits<std::int64_t>::max() - HeaderSize) throw damaged("bad buffer size");
    if (length != size + HeaderSize) throw damaged("its length does not match its buffer size");
    const auto inside = [&](std::int64_t offset) { return offset >= HeaderSize && offset <= HeaderSize + size; };
    if (!inside(first) || !inside(unringedEnd) || !inside(last)) throw damaged("an offset outside the data area");
    if (count < 0) throw damaged("a negative record count");
    bufferSize = size;
    firstElementStart = first;
    lastUnringedElementEnd = unringedEnd;
    lastElementEnd = last;
    elementCount = count;
}

void BinaryQueue::WriteHeader() {
    engine::BinaryFile& f = File();
    f.Seek(0);
    f.WriteInt64(bufferSize);
    f.WriteInt64(firstElementStart);
    f.WriteInt64(lastUnringedElementEnd);
    f.WriteInt64(lastElementEnd);
    f.WriteInt64(elementCount);
    f.Flush();
}

// Counts the bytes from the first record to the end of the last. When wrapped, this includes the
// unused gap at the top: with a 40-byte header, size 100, start 90 and end 60, it gives 60 + 100 -
// 90 = 70, of which 50 lie at the top and 20 at the bottom.
std::int64_t BinaryQueue::UsedBytes() const {
    return Ringed() ? lastElementEnd + bufferSize - firstElementStart : lastElementEnd - firstElementStart;
}

void BinaryQueue::Add(std::string_view bytes) {
    // The four bytes are the length prefix: with them, a record still fits in a signed 32-bit
    // count.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() - 4))
        throw std::invalid_argument("A record too large for the binary queue");
    const std::int64_t need = static_cast<std::int64_t>(bytes.size()) + 4;
    // Expanded as often as the record needs: one doubling does not always
    // make room for a large record, and writing past the area would tear
    // the file. The area is never filled completely, so equal start and end
    // always mean empty.
    std::int64_t skip = 0;
    // A record is not split across the top of the area, so a tail too short for it is counted as
    // lost space. With a 40-byte header, size 100, start 90 and end 130, a 16-byte record needs 20
    // but finds a tail of 10. As 20 + 40 + 10 is below 100, no expansion is needed, and the record
    // goes to 40..60.
    for (;;) {
        const std::int64_t tail = bufferSize + HeaderSize - lastElementEnd;
        skip = !Ringed() && tail < need ? tail : 0;
        if (need + UsedBytes() + skip < bufferSize) break;
        Expand();
    }
    engine::BinaryFile& f = File();
    if (lastElementEnd + skip == bufferSize + HeaderSize) lastElementEnd = HeaderSize;
    // The record is written into free space before the header counts it. If this write throws, the
    // header in the file still describes the earlier records.
    f.Seek(lastElementEnd);
    f.WriteInt32(static_cast<std::int32_t>(bytes.size()));
    f.WriteBytes(bytes);
    lastElementEnd += need;
    // False only for a wrapped record. lastUnringedElementEnd then keeps marking where the top
    // part stops, which Dequeue and ForEach need to know when to jump to the start.
    if (lastElementEnd >= firstElementStart) lastUnringedElementEnd = lastElementEnd;
    elementCount += 1;
    WriteHeader();
}

void BinaryQueue::Expand() {
    engine::BinaryFile& f = File();
    // Appends as many bytes as the area already has, so the file length again matches the doubled
    // size. In the example with start 90, top end 130 and wrapped end 60, the 20 wrapped bytes
    // move to 130..150, and both end markers become 150.
    f.Seek(bufferSize + HeaderSize);
    f.WriteZeros(bufferSize);
    if (Ringed()) {
        // The wrapped records move behind the top ones: the queue is then
        // one run from firstElementStart.
        f.Seek(HeaderSize);
        const std::string wrapped = f.ReadBytes(static_cast<std::size_t>(lastElementEnd - HeaderSize));
        f.Seek(lastUnringedElementEnd);
        f.WriteBytes(wrapped);
        lastUnringedElementEnd = f.Position();
        lastElementEnd = lastUnringedElementEnd;
    }
    bufferSize *= 2;
    WriteHeader();
}

// Drops records from the front by moving the start past them; their bytes stay in the file until
// overwritten. The count is checked before anything changes, and a count of 0 only rewrites the
// same header.
void BinaryQueue::Dequeue(int count) {
    if (count > elementCount)
        throw std::out_of_range("You tried to dequeue more items than are in the binary queue.");
    if (count < 0) throw std::invalid_argument("You tried to dequeue negative number of events. This is not allowed.");
    // Taken before the first change, so it shows the state in which the call found the queue.
    DequeueDebugData = GetDebugData() + " dequeueCount: " + std::to_string(count);
    engine::BinaryFile& f = File();
    for (int i = 0; i < count; ++i) {
        // The jump to the bottom part waits until another record is wanted, so between calls the
        // start may rest at the end of the top part. Once it jumps, the bottom part is the only
        // run left and its end becomes the end of both.
        if (Ringed() && firstElementStart == lastUnringedElementEnd) {
            firstElementStart = HeaderSize;
            lastUnringedElementEnd = lastElementEnd;
        }
        f.Seek(firstElementStart);
        const std::int32_t length = f.ReadInt32();
        if (length < 0) throw BinaryQueueError("A record of negative length in " + filePath.string());
        firstElementStart += static_cast<std::int64_t>(length) + 4;
        elementCount -= 1;
    }
    WriteHeader();
}

// Visits the records from oldest to newest without removing them. The action gets the file
// positioned at the record's first byte and need not read it all, since each round seeks anew. It
// must not add or remove records, because the walk relies on the offsets and the count staying
// put.
void BinaryQueue::ForEach(const std::function<void(engine::BinaryFile& reader, std::int32_t length)>& action) {
    engine::BinaryFile& f = File();
    const auto damaged = [&](const std::string& what) {
        return BinaryQueueError("The queue file " + filePath.string() + " is damaged: " + what);
    };
    std::int64_t position = firstElementStart;
    for (std::int64_t i = 0; i < elementCount; ++i) {
        if (Ringed() && position == lastUnringedElementEnd) position = HeaderSize;
        // The records of the top part end at lastUnringedElementEnd, the
        // others at lastElementEnd.
        const std::int64_t partEnd = Ringed() && position >= firstElementStart ? lastUnringedElementEnd : lastElementEnd;
        // Checks that the length prefix fits before reading it, and the next test checks the whole
        // record before the action sees it, so a bad length cannot lead the action outside its
        // part.
        if (position + 4 > partEnd) throw damaged("more records than the area holds");
        f.Seek(position);
        const std::int32_t length = f.ReadInt32();
        if (length < 0 || position + 4 + length > partEnd) throw damaged("a record outside the area");
        action(f, length);
        position += 4 + static_cast<std::int64_t>(length);
    }
    // Catches a count that is too low: each record may be sound and the walk still stop short of
    // the recorded end.
    if (elementCount > 0 && position != lastElementEnd) throw damaged("the records do not end where the header says");
    f.Seek(position);
}

bool BinaryQueue::Exists() const {
    std::error_code ec;
    return std::filesystem::exists(filePath, ec);
}

// Closes the file before removing it, and ignores a failed removal. Afterwards File() throws, and
// with it any operation that needs the open file.
void BinaryQueue::Delete() {
    file.reset();
    std::error_code ec;
    std::filesystem::remove(filePath, ec);
}

std::string BinaryQueue::GetDebugData() const {
    const std::string position = Slot([this] {
        if (!file) throw BinaryQueueError("the queue file is not open");
        return std::to_string(file->Position());
    });
    const std::string size = Slot([this]() -> std::string {
        if (!Exists()) return "no file";
        return std::to_string(std::filesystem::file_size(filePath));
    });
    return "bufferSize: " + std::to_string(bufferSize) + " firstElementStart: " + std::to_string(firstElementStart) +
           " lastUnringedElementEnd: " + std::to_string(lastUnringedElementEnd) +
           " lastElementEnd: " + std::to_string(lastElementEnd) + " elementCount: " + std::to_string(elementCount) +
           " file.Position: " + position + " fileSize: " + size;
}

}  // namespace bfn
