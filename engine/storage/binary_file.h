#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Reading past the end, a damaged length, or a failed read or write of a
// binary file.
class BinaryFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class BinaryFileMode {
    Open,          // the file must exist
    Create,        // created, or emptied when it exists
    OpenOrCreate,  // created when missing, else kept as it is
};

// A binary file kept open for reading and writing in place: the few stores
// that update a handful of bytes per change (counters, a ring-buffer queue)
// use it instead of rewriting the whole file. Numbers are little-endian;
// strings are UTF-8 after their byte count, written 7 bits per byte, low
// group first, the high bit set on every byte but the last. Every write goes
// straight to the system at the current position; Flush asks the system to
// put it on the device. Not thread-safe.
class BinaryFile {
public:
    // Throws BinaryFileError when the file cannot be opened, and refuses a
    // path that exists as anything but a regular file (a folder, a device).
    BinaryFile(const std::filesystem::path& path, BinaryFileMode mode);
    ~BinaryFile();
    BinaryFile(BinaryFile&& other) noexcept;
    BinaryFile& operator=(BinaryFile&& other) noexcept;
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    bool IsOpen() const { return _fd >= 0; }

    std::int64_t Position() const { return _position; }
    // Any position from 0 on; writing beyond the end grows the file.
    void Seek(std::int64_t position);
    std::int64_t Length() const;
    // The bytes from the current position to the end.
    std::int64_t Remaining() const;

    std::uint8_t ReadUInt8();
    std::int8_t ReadInt8();
    bool ReadBool();  // any byte but 0 is true
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    // Throws BinaryFileError for a count of more than five bytes, beyond
    // 2^31 - 1, or longer than the rest of the file: nothing is allocated
    // for bytes the file does not hold.
    std::string ReadString();
    // Exactly `count` raw bytes; throws BinaryFileError when fewer remain,
    // before allocating anything.
    std::string ReadBytes(std::size_t count);

    void WriteUInt8(std::uint8_t value);
    void WriteInt8(std::int8_t value);
    void WriteBool(bool value);
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteString(std::string_view value);
    void WriteBytes(std::string_view bytes);
    // `count` zero bytes, written in chunks.
    void WriteZeros(std::int64_t count);

    void Flush();
    // Idempotent; the destructor closes too.
    void Close();

private:
    void ReadExactly(void* target, std::size_t count);
    void WriteAll(const void* source, std::size_t count);
    void RequireOpen() const;

    std::filesystem::path _path;
    int _fd = -1;
    std::int64_t _position = 0;
};

}  // namespace engine
