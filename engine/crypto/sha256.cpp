/*
 * Computes SHA-256 and HMAC-SHA256 through OpenSSL's one-shot calls and writes bytes as
 * hexadecimal text. A failed call or an unexpected length throws, so a caller never receives a
 * partly filled digest.
 */
#include "engine/crypto/sha256.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace engine {

Sha256Digest Sha256(std::span<const std::uint8_t> data) {
    Sha256Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != digest.size())
        throw std::runtime_error("SHA-256 digest failed");
    return digest;
}

Sha256Digest Sha256(std::string_view data) {
    // Views the characters as bytes without copying them, embedded zeros included.
    return Sha256(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
}

Sha256Digest HmacSha256(std::span<const std::uint8_t> key, std::string_view data) {
    Sha256Digest digest{};
    unsigned int length = 0;
    // HMAC reports failure with a null pointer, whereas EVP_Digest above returns 1 on success.
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
              data.size(), digest.data(), &length) ||
        length != digest.size())
        throw std::runtime_error("HMAC-SHA256 failed");
    return digest;
}

std::string ToHex(std::span<const std::uint8_t> bytes, HexCase letterCase) {
    const char* digits = letterCase == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        // The high four bits come first: 0xA7 becomes "a7", or "A7" in upper case.
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

std::string Sha256Hex(std::string_view data, HexCase letterCase) { return ToHex(Sha256(data), letterCase); }

}  // namespace engine
