#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The version of a bundle file: the first 16 bytes of the SHA-256 of its
// bytes. Its text form is 32 lower-case hexadecimal digits.
struct BundleHash {
    std::array<std::uint8_t, 16> bytes{};

    static BundleHash Of(std::span<const std::uint8_t> fileBytes);
    static BundleHash Of(std::string_view fileBytes);
    // Nothing unless the text is exactly 32 lower-case hexadecimal digits.
    static std::optional<BundleHash> Parse(std::string_view text);

    std::string ToString() const;
    bool operator==(const BundleHash&) const = default;
};

}  // namespace engine
