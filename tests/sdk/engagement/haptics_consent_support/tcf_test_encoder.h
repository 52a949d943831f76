#pragma once

#include <string>
#include <vector>

namespace consent_test {

// A TCF core segment of the given version whose first `purposes` purpose
// bits are set, every other field zero, base64url without padding.
inline std::string EncodeCoreSegment(int purposes, int version = 2) {
    std::vector<bool> bits(213, false);  // the core segment up to its vendor section's first fields
    for (int i = 0; i < 6; ++i) bits[i] = ((version >> (5 - i)) & 1) != 0;
    for (int i = 0; i < purposes; ++i) bits[152 + i] = true;
    while (bits.size() % 6 != 0) bits.push_back(false);
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    for (std::size_t i = 0; i < bits.size(); i += 6) {
        int value = 0;
        for (int k = 0; k < 6; ++k) value = (value << 1) | (bits[i + k] ? 1 : 0);
        text += alphabet[value];
    }
    return text;
}

}  // namespace consent_test
