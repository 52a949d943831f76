#pragma once

#include <string_view>

namespace bfn {

// Reads the core segment of an IAB TCF v2 transparency and consent string:
// the text before the first ".", base64url without padding, a bit field in
// which the 24 purpose-consent bits start at bit 152.
struct TcfConsentString {
    static constexpr int PurposesConsentOffset = 152;
    static constexpr int PurposesCount = 24;

    // How many purposes the core segment consents to. Throws
    // std::invalid_argument for a string that is no TCF v2 core segment
    // (bad characters, too short, another version).
    static int PurposesConsentsCount(std::string_view consentString);
};

}  // namespace bfn
