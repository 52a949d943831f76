#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct GzipSettings {
    // Inflating stops with an error once the output would pass this many
    // bytes, so a small hostile file can never exhaust memory.
    static constexpr std::size_t DefaultMaxInflatedBytes = 256u * 1024u * 1024u;
    static inline std::size_t maxInflatedBytes = DefaultMaxInflatedBytes;
};

// Corrupt, truncated or over-limit data.
class GzipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Inflates gzip data (one member or several concatenated, as gzip writes
// them) within GzipSettings::maxInflatedBytes, or within maxBytes where given.
// Thread-safe; throws GzipError.
std::vector<std::uint8_t> GzipInflate(std::span<const std::uint8_t> compressed);
std::vector<std::uint8_t> GzipInflate(std::span<const std::uint8_t> compressed, std::size_t maxBytes);
std::vector<std::uint8_t> GzipInflate(std::string_view compressed);

// What inflated before the data failed, for readers that keep a damaged
// stream's beginning; `error` is empty when the whole data inflated.
struct GzipPrefix {
    std::vector<std::uint8_t> bytes;
    std::string error;
};
GzipPrefix GzipInflatePrefix(std::span<const std::uint8_t> compressed);

// The inflated text split into lines as engine::SplitTextLines does: UTF-8,
// byte-order mark dropped, LF, CR LF and CR line ends.
std::vector<std::string> GzipInflateLines(std::span<const std::uint8_t> compressed);
std::vector<std::string> GzipInflateLines(std::string_view compressed);

// Reads and inflates a whole file; a missing or unreadable file is a GzipError too.
std::vector<std::uint8_t> GzipInflateFile(const std::filesystem::path& path);
std::vector<std::string> GzipInflateFileLines(const std::filesystem::path& path);

}  // namespace engine
