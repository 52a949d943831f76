/*
 * Turns a numeric HTTP status into its name by binary search in a fixed table, falling back to the
 * number's digits.
 */
#include "sdk/core/http/http_status_code.h"

#include <algorithm>
#include <iterator>

namespace bfn {

namespace {

// One table row. A new row has to go in at its code's place: out of ascending order, the search
// can miss that row or its neighbours and give digits instead of the name.
struct StatusName {
    std::int32_t code;
    // Points at a string literal, which lives for the whole run, so the table needs no
    // construction at startup.
    const char* name;
};

// Sorted by code, for the binary search below.
constexpr StatusName kStatusNames[] = {
    {100, "Continue"},
    {101, "SwitchingProtocols"},
    {102, "Processing"},
    {103, "EarlyHints"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "NonAuthoritativeInformation"},
    {204, "NoContent"},
    {205, "ResetContent"},
    {206, "PartialContent"},
    {207, "MultiStatus"},
    {208, "AlreadyReported"},
    {226, "IMUsed"},
    {300, "MultipleChoices"},
    {301, "MovedPermanently"},
    {302, "Found"},
    {303, "SeeOther"},
    {304, "NotModified"},
    {305, "UseProxy"},
    {306, "Unused"},
    {307, "TemporaryRedirect"},
    {308, "PermanentRedirect"},
    {400, "BadRequest"},
    {401, "Unauthorized"},
    {402, "PaymentRequired"},
    {403, "Forbidden"},
    {404, "NotFound"},
    {405, "MethodNotAllowed"},
    {406, "NotAcceptable"},
    {407, "ProxyAuthenticationRequired"},
    {408, "RequestTimeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "LengthRequired"},
    {412, "PreconditionFailed"},
    {413, "RequestEntityTooLarge"},
    {414, "RequestUriTooLong"},
    {415, "UnsupportedMediaType"},
    {416, "RequestedRangeNotSatisfiable"},
    {417, "ExpectationFailed"},
    {421, "MisdirectedRequest"},
    {422, "UnprocessableEntity"},
    {423, "Locked"},
    {424, "FailedDependency"},
    {426, "UpgradeRequired"},
    {428, "PreconditionRequired"},
    {429, "TooManyRequests"},
    {431, "RequestHeaderFieldsTooLarge"},
    {451, "UnavailableForLegalReasons"},
    {500, "InternalServerError"},
    {501, "NotImplemented"},
    {502, "BadGateway"},
    {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"},
    {505, "HttpVersionNotSupported"},
    {506, "VariantAlsoNegotiates"},
    {507, "InsufficientStorage"},
    {508, "LoopDetected"},
    {510, "NotExtended"},
    {511, "NetworkAuthenticationRequired"},
};

}  // namespace

std::string HttpStatusCodeExtensions::ToStatusName(std::int32_t code) {
    // Finds the first row whose code is not below the one asked for: the row itself for 404, the
    // row of 421 for 418, and the end for 600.
    const auto it = std::lower_bound(std::begin(kStatusNames), std::end(kStatusNames), code,
                                     [](const StatusName& entry, std::int32_t c) { return entry.code < c; });
    // The end is ruled out before the row is read. The code is then compared because the search
    // also stops at a larger neighbour: 418 stops at 421, fails here and comes back as "418".
    if (it != std::end(kStatusNames) && it->code == code) return it->name;
    return std::to_string(code);
}

}  // namespace bfn
