/*
 * Compares the SHA-256 helpers with known digests in both letter cases, and checks that a zero
 * byte inside the input is hashed like any other.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/crypto/sha256.h"

namespace {

TEST(Sha256Test, MatchesThePublishedVectors) {
    EXPECT_EQ(engine::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(engine::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // These 56 bytes plus at least 9 of padding exceed one 64-byte block, so this input exercises
    // a second block.
    EXPECT_EQ(engine::Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(engine::Sha256Hex("abc", engine::HexCase::Upper),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
}

TEST(Sha256Test, HashesBinaryBytesIncludingZeros) {
    // The length is given because a string built from the literal alone would stop at the zero and
    // hold just "a".
    const std::string withZero("a\0b", 3);
    EXPECT_NE(engine::Sha256Hex(withZero), engine::Sha256Hex("ab"));
    EXPECT_EQ(engine::ToHex(engine::Sha256(withZero)), engine::Sha256Hex(withZero));
}

}  // namespace
