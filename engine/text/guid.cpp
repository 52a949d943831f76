/*
 * Creates random identifiers and converts them to and from text. The bytes are stored in the order
 * in which their digits appear, so Parse and ToString walk them front to back without swapping.
 */
#include "engine/text/guid.h"

#include <sys/random.h>

#include <cerrno>
#include <random>

namespace engine {

namespace {

// getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop asks
// again for the rest: after 10 of 16 bytes, the next call requests 6.
void FillRandom(std::uint8_t* data, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got = getrandom(data + filled, size - filled, 0);
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
        } else if (got < 0 && errno != EINTR) {
            // No kernel source (very old kernels, seccomp): random_device reads
            // the same entropy through another path.
            std::random_device device;
            for (; filled < size; ++filled) data[filled] = static_cast<std::uint8_t>(device());
        }
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr bool IsDashPosition(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

}  // namespace

Guid Guid::NewGuid() {
    Bytes bytes;
    FillRandom(bytes.data(), bytes.size());
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    // Of 36 characters four are dashes, which leaves 32 digits for 16 bytes, so the nibble index
    // below stays in range.
    if (text.size() != 36) return std::nullopt;
    Bytes bytes{};
    std::size_t nibble = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsDashPosition(i)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        const int value = HexValue(text[i]);
        if (value < 0) return std::nullopt;
        // The first digit of a pair fills the high half: "3f" gives 0x30, then 0x3F.
        bytes[nibble / 2] = static_cast<std::uint8_t>(bytes[nibble / 2] | (nibble % 2 == 0 ? value << 4 : value));
        ++nibble;
    }
    return Guid(bytes);
}

std::string Guid::ToString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < _bytes.size(); ++i) {
        // Dashes go before these bytes, after 8, 12, 16 and 20 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += digits[_bytes[i] >> 4];
        out += digits[_bytes[i] & 0x0F];
    }
    return out;
}

}  // namespace engine
