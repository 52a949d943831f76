/*
 * Builds random GUID text from two 64-bit draws of a generator that each thread seeds for itself
 * on first use, so calls on different threads share no generator and need no lock.
 */
#include "foundation/records/guid_identifiable.h"

#include <cstdint>
#include <random>

namespace lexiburst {

namespace {

std::mt19937_64& ThreadGenerator() {
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    return generator;
}

}  // namespace

std::string IGuidIdentifiable::GenerateNewGuid() {
    auto& generator = ThreadGenerator();
    std::uint64_t high = generator();
    std::uint64_t low = generator();
    // A version 4 (random) GUID: the version and variant bits are fixed.
    high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;

    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    auto put = [&](std::uint64_t bits, int fromNibble, int count) {
        for (int i = 0; i < count; ++i) {
            // Nibble 0 is the most significant: put(high, 12, 4) starts at shift 60 - 48 = 12, the
            // version digit.
            const int shift = 60 - 4 * (fromNibble + i);
            text.push_back(kDigits[(bits >> shift) & 0xF]);
        }
    };
    put(high, 0, 8);
    text.push_back('-');
    put(high, 8, 4);
    text.push_back('-');
    put(high, 12, 4);
    text.push_back('-');
    put(low, 0, 4);
    text.push_back('-');
    put(low, 4, 12);
    return text;
}

}  // namespace lexiburst
