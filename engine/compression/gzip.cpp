/*
 * Inflates gzip data with zlib, from memory or a file, into bytes or text lines. The public
 * functions all lead to InflateInto, which works in 64 KB pieces, checks the limit before keeping
 * a piece and throws GzipError on bad data. It appends to the caller's vector, which lets
 * GzipInflatePrefix catch the error and still return the earlier output. The default limit is a
 * shared setting, read when a call starts.
 */
#include "engine/compression/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "engine/core/reset_registry.h"
#include "engine/storage/storage.h"
#include "engine/text/text_lines.h"

namespace engine {

namespace {

// The variable exists so that the registration runs during static initialisation; the callback
// restores the default limit.
const bool registered = ResetRegistry::Register([] { GzipSettings::maxInflatedBytes = GzipSettings::DefaultMaxInflatedBytes; });

// Ties zlib's internal state to a scope, so each throw in InflateInto still releases it. Copying
// is off because two copies would end the same state twice.
class Inflater {
public:
    Inflater() {
        // 16 + MAX_WBITS: expect a gzip header and trailer, not raw zlib.
        if (inflateInit2(&_stream, 16 + MAX_WBITS) != Z_OK) throw GzipError("cannot start gzip inflater");
    }
    ~Inflater() { inflateEnd(&_stream); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    z_stream& Stream() { return _stream; }

private:
    z_stream _stream{};
};

}  // namespace

namespace {

// Inflates into `out`, which keeps whatever came before an error.
void InflateInto(std::span<const std::uint8_t> compressed, std::size_t maxBytes, std::vector<std::uint8_t>& out) {
    if (compressed.empty()) throw GzipError("gzip data is empty");
    // avail_in is a uInt, so a larger size would be cut short by the cast below.
    if (compressed.size() > std::numeric_limits<uInt>::max()) throw GzipError("gzip data is too large");
    Inflater inflater;
    z_stream& stream = inflater.Stream();
    // zlib declares its input pointer without const but does not write through it.
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        const int status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = sizeof chunk - stream.avail_out;
        // `out` starts empty and stays within maxBytes, so the subtraction cannot wrap. With a
        // limit of 100000, a first full piece of 65536 is kept and the second may add at most
        // 34464. A piece that goes over is dropped whole.
        if (produced > maxBytes - out.size())
            throw GzipError("gzip data inflates beyond the limit of " + std::to_string(maxBytes) + " bytes");
        out.insert(out.end(), chunk, chunk + produced);
        if (status == Z_STREAM_END) {
            // Another member may follow; zero padding after the last one is harmless.
            const auto rest = compressed.last(stream.avail_in);
            // With nothing left over, the test is true as well. Any non-zero byte sends the whole
            // rest through as another member, so trailing junk ends in an error.
            if (std::all_of(rest.begin(), rest.end(), [](std::uint8_t b) { return b == 0; })) return;
            // The reset leaves next_in and avail_in alone, so the next round reads on right after
            // the finished member.
            if (inflateReset(&stream) != Z_OK) throw GzipError("cannot restart gzip inflater");
        } else if (status == Z_BUF_ERROR) {
            // No progress was possible: the input ended inside a member.
            throw GzipError("gzip data is truncated");
        } else if (status != Z_OK) {
            throw GzipError(std::string("gzip data is corrupt: ") + (stream.msg ? stream.msg : "inflate failed"));
        }
    }
}

}  // namespace

std::vector<std::uint8_t> GzipInflate(std::span<const std::uint8_t> compressed, std::size_t maxBytes) {
    std::vector<std::uint8_t> out;
    InflateInto(compressed, maxBytes, out);
    return out;
}

// Only GzipError becomes text in the result; other exceptions, such as running out of memory,
// still reach the caller.
GzipPrefix GzipInflatePrefix(std::span<const std::uint8_t> compressed) {
    GzipPrefix prefix;
    try {
        InflateInto(compressed, GzipSettings::maxInflatedBytes, prefix.bytes);
    } catch (const GzipError& error) {
        prefix.error = error.what();
    }
    return prefix;
}

std::vector<std::uint8_t> GzipInflate(std::span<const std::uint8_t> compressed) {
    return GzipInflate(compressed, GzipSettings::maxInflatedBytes);
}

std::vector<std::uint8_t> GzipInflate(std::string_view compressed) {
    return GzipInflate(std::span(reinterpret_cast<const std::uint8_t*>(compressed.data()), compressed.size()));
}

std::vector<std::string> GzipInflateLines(std::span<const std::uint8_t> compressed) {
    const auto bytes = GzipInflate(compressed);
    return SplitTextLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::string> GzipInflateLines(std::string_view compressed) {
    return GzipInflateLines(std::span(reinterpret_cast<const std::uint8_t*>(compressed.data()), compressed.size()));
}

std::vector<std::uint8_t> GzipInflateFile(const std::filesystem::path& path) {
    const auto content = Storage::ReadFile(path);
    if (!content) throw GzipError("cannot read gzip file " + path.string());
    return GzipInflate(*content);
}

std::vector<std::string> GzipInflateFileLines(const std::filesystem::path& path) {
    const auto content = Storage::ReadFile(path);
    if (!content) throw GzipError("cannot read gzip file " + path.string());
    return GzipInflateLines(*content);
}

}  // namespace engine
