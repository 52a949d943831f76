#pragma once

#include <string>

namespace bfn {

// Whether the player lets the app read the advertising id, as the platform
// reports it. The numbers are the platform's own.
enum class AuthorizationStatus {
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
};

// The status's name ("NotDetermined", "Authorized", ...); a number outside
// the four gives its digits.
std::string ToString(AuthorizationStatus status);

}  // namespace bfn
