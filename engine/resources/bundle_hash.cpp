/*
 * Makes a bundle's hash from its bytes and turns it into text and back; both Of overloads end in
 * the same digest step.
 */
#include "engine/resources/bundle_hash.h"

#include <algorithm>

#include "engine/crypto/sha256.h"

namespace engine {

BundleHash BundleHash::Of(std::span<const std::uint8_t> fileBytes) {
    const Sha256Digest digest = Sha256(fileBytes);
    BundleHash hash;
    // The count comes from the hash's own array, so the rest of the longer digest is dropped.
    std::copy_n(digest.begin(), hash.bytes.size(), hash.bytes.begin());
    return hash;
}

BundleHash BundleHash::Of(std::string_view fileBytes) {
    return Of(std::span(reinterpret_cast<const std::uint8_t*>(fileBytes.data()), fileBytes.size()));
}

std::optional<BundleHash> BundleHash::Parse(std::string_view text) {
    BundleHash hash;
    if (text.size() != hash.bytes.size() * 2) return std::nullopt;
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        // Upper-case digits count as bad too, so a hash has just one accepted spelling.
        return -1;
    };
    for (std::size_t i = 0; i < hash.bytes.size(); ++i) {
        const int high = digit(text[2 * i]);
        const int low = digit(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // The pair "a7" gives 10 * 16 + 7 = 167.
        hash.bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return hash;
}

std::string BundleHash::ToString() const { return ToHex(bytes, HexCase::Lower); }

}  // namespace engine
