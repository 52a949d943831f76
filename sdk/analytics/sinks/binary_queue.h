#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/storage/binary_file.h"

namespace bfn {

// A queue file whose header or records do not hold together.
class BinaryQueueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A first-in-first-out queue of byte records in one file, so that what is
// not yet uploaded survives a restart. Behind a 40-byte header (five
// little-endian 64-bit values: bufferSize, firstElementStart,
// lastUnringedElementEnd, lastElementEnd, elementCount) lies a data area of
// bufferSize bytes used as a ring: each record is a 32-bit length and its
// bytes, appended after the newest one, written at the start of the area
// when the room at its end is too small, and the area doubles when a record
// does not fit. The header is rewritten and flushed after every change, so
// the file is whole after each completed operation. One owner, one thread.
class BinaryQueue {
public:
    static constexpr std::int64_t HeaderSize = 40;
    static constexpr std::int64_t InitialBufferSize = 102'400;

    // Touches no file.
    explicit BinaryQueue(std::filesystem::path path);
    ~BinaryQueue();

    BinaryQueue(const BinaryQueue&) = delete;
    BinaryQueue& operator=(const BinaryQueue&) = delete;

    // Makes the file when it is missing (the header and a zeroed area), then
    // opens it and reads its header. Throws BinaryQueueError for a header
    // that does not describe the file, engine::BinaryFileError when the file
    // cannot be used. A second call does nothing.
    void Initialize();
    // Appends the bytes as one record, expanding the area first as often as
    // the record needs.
    void Add(std::string_view bytes);
    // Removes records from the head. Throws std::out_of_range for more than
    // the queue holds and std::invalid_argument for a negative count; either
    // changes nothing.
    void Dequeue(int count);
    // Calls the action once per record, oldest first, with the reader at the
    // record's bytes and the record's length. Throws BinaryQueueError for a
    // record that does not lie inside its part of the area, and when the
    // records do not end where the header says.
    void ForEach(const std::function<void(engine::BinaryFile& reader, std::int32_t length)>& action);

    bool Ringed() const { return lastElementEnd < firstElementStart; }
    std::int64_t TotalFileSize() const { return bufferSize + HeaderSize; }
    std::int64_t UsedBytes() const;
    bool Exists() const;
    // Closes and deletes the file.
    void Delete();

    std::int64_t BufferSize() const { return bufferSize; }
    std::int64_t FirstElementStart() const { return firstElementStart; }
    std::int64_t LastUnringedElementEnd() const { return lastUnringedElementEnd; }
    std::int64_t LastElementEnd() const { return lastElementEnd; }
    std::int64_t ElementCount() const { return elementCount; }

    // "bufferSize: … firstElementStart: … lastUnringedElementEnd: …
    // lastElementEnd: … elementCount: … file.Position: … fileSize: …"; the
    // size is "no file" when the file is missing, and a slot that cannot be
    // read holds the error's type name, ":" and its message.
    std::string GetDebugData() const;
    // The debug text right after Initialize, and before the last Dequeue
    // followed by " dequeueCount: " and its count.
    std::string InitialDebugData;
    std::string DequeueDebugData;

private:
    void CreateFile();
    void ReadHeader();
    void WriteHeader();
    void Expand();
    engine::BinaryFile& File();

    std::unique_ptr<engine::BinaryFile> file;
    std::int64_t bufferSize = InitialBufferSize;
    std::int64_t firstElementStart = HeaderSize;
    std::int64_t lastUnringedElementEnd = HeaderSize;
    std::int64_t lastElementEnd = HeaderSize;
    std::int64_t elementCount = 0;
    bool initialized = false;
    std::filesystem::path filePath;
};

}  // namespace bfn
