/*
 * Reads and writes binary values in a regular file through a POSIX descriptor. The object keeps
 * its own position, which Seek sets and which reads and writes advance; the typed methods all end
 * in ReadExactly or WriteAll. Integers are little-endian whatever the machine, and strings carry a
 * variable-length byte count in front. Failures are thrown as BinaryFileError, and a closed or
 * moved-from file is recognised by a descriptor of -1.
 */
#include "engine/storage/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

#include "engine/storage/storage.h"

namespace engine {

namespace {

// Reads errno, so it has to run before another system call overwrites it.
std::string Reason() { return std::strerror(errno); }

template <typename T>
T FromLittleEndian(const unsigned char* bytes) {
    // Bytes are gathered unsigned and cast at the end, so the sign comes out right: 2C 01 00 00
    // gives 44 + 256 = 300, and four FF bytes give -1 as an int32.
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return static_cast<T>(value);
}

template <typename T>
void ToLittleEndian(T value, unsigned char* bytes) {
    const auto raw = static_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<unsigned char>(raw >> (8 * i));
}

}  // namespace

BinaryFile::BinaryFile(const std::filesystem::path& path, BinaryFileMode mode) : _path(path) {
    try {
        // Comes before open, because O_TRUNC would already have emptied an existing file by the
        // time fstat looks at it.
        Storage::RefuseNonRegularTarget(path);
    } catch (const std::runtime_error& e) {
        throw BinaryFileError(e.what());
    }
    int flags = O_RDWR | O_CLOEXEC;
    if (mode == BinaryFileMode::Create) flags |= O_CREAT | O_TRUNC;
    if (mode == BinaryFileMode::OpenOrCreate) flags |= O_CREAT;
    if (mode != BinaryFileMode::Open && path.has_parent_path()) {
        std::error_code ec;
        // The error code is dropped: if the directory is still missing, open below fails and
        // reports it.
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    _fd = ::open(path.c_str(), flags, 0644);
    if (_fd < 0) throw BinaryFileError("Cannot open " + path.string() + ": " + Reason());
    struct stat info {};
    if (::fstat(_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // A constructor that throws never gets its destructor run, so the descriptor has to be
        // closed here.
        Close();
        throw BinaryFileError("Cannot open " + path.string() + ": it is not a regular file");
    }
}

BinaryFile::~BinaryFile() { Close(); }

BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : _path(std::move(other._path)), _fd(other._fd), _position(other._position) {
    // Leaves one owner of the descriptor; otherwise both destructors would close it.
    other._fd = -1;
}

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
    if (this != &other) {
        Close();
        _path = std::move(other._path);
        _fd = other._fd;
        _position = other._position;
        other._fd = -1;
    }
    return *this;
}

void BinaryFile::RequireOpen() const {
    if (_fd < 0) throw BinaryFileError("The file " + _path.string() + " is closed");
}

// A position past the end is accepted: reading there throws, while writing there extends the file
// and the gap reads as zeros.
void BinaryFile::Seek(std::int64_t position) {
    RequireOpen();
    if (position < 0) throw BinaryFileError("Cannot seek before the start of " + _path.string());
    _position = position;
}

std::int64_t BinaryFile::Length() const {
    RequireOpen();
    struct stat info {};
    if (::fstat(_fd, &info) != 0) throw BinaryFileError("Cannot read the length of " + _path.string() + ": " + Reason());
    return static_cast<std::int64_t>(info.st_size);
}

std::int64_t BinaryFile::Remaining() const {
    const std::int64_t length = Length();
    return length > _position ? length - _position : 0;
}

// Loops because pread may return fewer bytes than asked or be interrupted by a signal. The
// position moves only once all bytes are in, so a failed read leaves it unchanged, though the
// target may be partly filled.
void BinaryFile::ReadExactly(void* target, std::size_t count) {
    RequireOpen();
    auto* bytes = static_cast<unsigned char*>(target);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(_fd, bytes + done, count - done, static_cast<off_t>(_position + done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw BinaryFileError("Cannot read " + _path.string() + ": " + Reason());
        if (got == 0) throw BinaryFileError("Unexpected end of " + _path.string());
        done += static_cast<std::size_t>(got);
    }
    _position += static_cast<std::int64_t>(count);
}

// As with ReadExactly, the position moves only on full success, but a failed write may already
// have changed part of the file.
void BinaryFile::WriteAll(const void* source, std::size_t count) {
    RequireOpen();
    const auto* bytes = static_cast<const unsigned char*>(source);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t put = ::pwrite(_fd, bytes + done, count - done, static_cast<off_t>(_position + done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) throw BinaryFileError("Cannot write " + _path.string() + ": " + Reason());
        done += static_cast<std::size_t>(put);
    }
    _position += static_cast<std::int64_t>(count);
}

std::uint8_t BinaryFile::ReadUInt8() {
    unsigned char byte = 0;
    ReadExactly(&byte, 1);
    return byte;
}

std::int8_t BinaryFile::ReadInt8() { return static_cast<std::int8_t>(ReadUInt8()); }

bool BinaryFile::ReadBool() { return ReadUInt8() != 0; }

std::int32_t BinaryFile::ReadInt32() {
    unsigned char bytes[4];
    ReadExactly(bytes, sizeof bytes);
    return FromLittleEndian<std::int32_t>(bytes);
}

std::int64_t BinaryFile::ReadInt64() {
    unsigned char bytes[8];
    ReadExactly(bytes, sizeof bytes);
    return FromLittleEndian<std::int64_t>(bytes);
}

// The length comes in groups of seven bits, lowest first, with the top bit set on each byte but
// the last: AC 02 is 44 + (2 << 7) = 300. Five bytes are the most allowed, so needing a sixth, at
// shift 35, counts as damage.
std::string BinaryFile::ReadString() {
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (shift == 35) throw BinaryFileError("Damaged string length in " + _path.string());
        const std::uint8_t byte = ReadUInt8();
        length |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) break;
    }
    // Five groups can hold 35 bits, so the value may still exceed what WriteString would ever
    // write.
    if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        throw BinaryFileError("Damaged string length in " + _path.string());
    // Checked before allocating, so a damaged length cannot ask for up to 2 GB of memory.
    if (static_cast<std::int64_t>(length) > Remaining())
        throw BinaryFileError("A string runs past the end of " + _path.string());
    std::string text(static_cast<std::size_t>(length), '\0');
    if (length > 0) ReadExactly(text.data(), text.size());
    return text;
}

std::string BinaryFile::ReadBytes(std::size_t count) {
    if (static_cast<std::uint64_t>(count) > static_cast<std::uint64_t>(Remaining()))
        throw BinaryFileError("Unexpected end of " + _path.string());
    std::string bytes(count, '\0');
    if (count > 0) ReadExactly(bytes.data(), count);
    return bytes;
}

void BinaryFile::WriteBytes(std::string_view bytes) {
    if (!bytes.empty()) WriteAll(bytes.data(), bytes.size());
}

// Writes in chunks of at most 64 KiB from one shared buffer: 150000 goes out as 65536, 65536 and
// 18928. A count of zero or less writes nothing.
void BinaryFile::WriteZeros(std::int64_t count) {
    static const std::string zeros(64 * 1024, '\0');
    while (count > 0) {
        const auto chunk = static_cast<std::size_t>(std::min<std::int64_t>(count, static_cast<std::int64_t>(zeros.size())));
        WriteAll(zeros.data(), chunk);
        count -= static_cast<std::int64_t>(chunk);
    }
}

void BinaryFile::WriteUInt8(std::uint8_t value) { WriteAll(&value, 1); }

void BinaryFile::WriteInt8(std::int8_t value) { WriteUInt8(static_cast<std::uint8_t>(value)); }

void BinaryFile::WriteBool(bool value) { WriteUInt8(value ? 1 : 0); }

void BinaryFile::WriteInt32(std::int32_t value) {
    unsigned char bytes[4];
    ToLittleEndian(value, bytes);
    WriteAll(bytes, sizeof bytes);
}

void BinaryFile::WriteInt64(std::int64_t value) {
    unsigned char bytes[8];
    ToLittleEndian(value, bytes);
    WriteAll(bytes, sizeof bytes);
}

void BinaryFile::WriteString(std::string_view value) {
    if (value.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw BinaryFileError("A string too long for " + _path.string());
    // The size limit above keeps the length within 31 bits, which fit in five groups of seven.
    unsigned char prefix[5];
    std::size_t used = 0;
    auto length = static_cast<std::uint32_t>(value.size());
    // Tests at the end so that an empty string still writes its single zero byte. For 300 the
    // first pass yields 44 with the top bit set, AC, and the second yields 02.
    do {
        unsigned char byte = length & 0x7F;
        length >>= 7;
        if (length != 0) byte |= 0x80;
        prefix[used++] = byte;
    } while (length != 0);
    WriteAll(prefix, used);
    if (!value.empty()) WriteAll(value.data(), value.size());
}

void BinaryFile::Flush() {
    RequireOpen();
    // Written bytes may sit in the system's cache until this call; it waits until the data, and
    // the metadata needed to read it back, have reached the device.
    if (::fdatasync(_fd) != 0) throw BinaryFileError("Cannot flush " + _path.string() + ": " + Reason());
}

// Repeated calls do nothing, which lets the destructor run after an explicit Close. The result of
// close is ignored, so write errors surface only through WriteAll and Flush.
void BinaryFile::Close() {
    if (_fd >= 0) {
        ::close(_fd);
        _fd = -1;
    }
}

}  // namespace engine
