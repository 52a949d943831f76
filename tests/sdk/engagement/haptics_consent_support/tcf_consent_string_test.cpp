/*
 * Checks that purpose consents are counted from the core segment of a TCF string, and that text
 * which is no version 2 core segment throws instead of counting as zero. The strings come from a
 * small encoder that sets the first n purpose bits.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/engagement/haptics_consent_support/tcf_consent_string.h"
#include "tests/sdk/engagement/haptics_consent_support/tcf_test_encoder.h"

namespace {

using bfn::TcfConsentString;
using consent_test::EncodeCoreSegment;

TEST(TcfConsentStringTest, CountsThePurposeConsentBitsOfTheCoreSegment) {
    struct Case {
        int purposes;
        int expected;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{10, 10}, Case{24, 24}}) {
        const std::string string = EncodeCoreSegment(c.purposes);
        EXPECT_EQ(TcfConsentString::PurposesConsentsCount(string), c.expected) << string;
        // Segments after the first "." are not the core's.
        EXPECT_EQ(TcfConsentString::PurposesConsentsCount(string + ".IAAA.YAAA"), c.expected);
    }
}

TEST(TcfConsentStringTest, WhatIsNoVersionTwoCoreSegmentIsRefused) {
    const std::string good = EncodeCoreSegment(3);
    // In order: nothing at all, an empty core segment, 20 characters (120 bits, ending before the
    // purposes at bit 152), a '+' from outside the base64url alphabet, and version 1.
    for (const std::string& bad : {std::string(""), std::string(".AAAA"), good.substr(0, 20), "CP+" + good.substr(3),
                                   EncodeCoreSegment(3, 1)}) {
        EXPECT_THROW(TcfConsentString::PurposesConsentsCount(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
