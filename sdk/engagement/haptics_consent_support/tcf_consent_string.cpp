/*
 * Counts how many purposes a player consented to in a TCF consent string. The part before the
 * first dot is decoded into single bits, its version is checked, and the purpose bits are added
 * up. Unusable input throws std::invalid_argument, which GoogleCMP::PurposesConsentsCount turns
 * into 0.
 */
#include "sdk/engagement/haptics_consent_support/tcf_consent_string.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace bfn {

namespace {

// Other characters, including '+' and '/' of plain base64, give -1.
int Base64UrlValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

// Six bits per character, most significant first.
std::vector<bool> DecodeBits(std::string_view segment) {
    while (!segment.empty() && segment.back() == '=') segment.remove_suffix(1);
    std::vector<bool> bits;
    bits.reserve(segment.size() * 6);
    for (const char c : segment) {
        const int value = Base64UrlValue(c);
        if (value < 0) throw std::invalid_argument("the consent string is not base64url");
        for (int bit = 5; bit >= 0; --bit) bits.push_back(((value >> bit) & 1) != 0);
    }
    return bits;
}

// Does no bounds check: the caller ensures that offset + count fits. More than 32 bits would push
// out the earliest ones.
std::uint32_t ReadBits(const std::vector<bool>& bits, std::size_t offset, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 1) | (bits[offset + i] ? 1u : 0u);
    return value;
}

}  // namespace

int TcfConsentString::PurposesConsentsCount(std::string_view consentString) {
    // Without a dot, find returns npos and the whole string is the core.
    const std::string_view core = consentString.substr(0, consentString.find('.'));
    if (core.empty()) throw std::invalid_argument("the consent string is empty");
    const std::vector<bool> bits = DecodeBits(core);
    // Must precede the reads below, which index the bits unchecked.
    if (bits.size() < static_cast<std::size_t>(PurposesConsentOffset + PurposesCount))
        throw std::invalid_argument("the consent string's core segment is too short");
    // A leading 'C' has the value 2, bits 000010, and so passes.
    const std::uint32_t version = ReadBits(bits, 0, 6);
    if (version != 2) throw std::invalid_argument("the consent string is version " + std::to_string(version) + ", not 2");
    int count = 0;
    for (int i = 0; i < PurposesCount; ++i) count += bits[PurposesConsentOffset + i] ? 1 : 0;
    return count;
}

}  // namespace bfn
