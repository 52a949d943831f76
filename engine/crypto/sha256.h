#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

using Sha256Digest = std::array<std::uint8_t, 32>;

enum class HexCase { Lower, Upper };

// SHA-256 (through OpenSSL's libcrypto). Safe to call from any thread.
Sha256Digest Sha256(std::span<const std::uint8_t> data);
Sha256Digest Sha256(std::string_view data);

// HMAC-SHA256 (RFC 2104) of the data under the key.
Sha256Digest HmacSha256(std::span<const std::uint8_t> key, std::string_view data);

std::string ToHex(std::span<const std::uint8_t> bytes, HexCase letterCase = HexCase::Lower);

// The 64-digit hexadecimal digest of the bytes.
std::string Sha256Hex(std::string_view data, HexCase letterCase = HexCase::Lower);

}  // namespace engine
