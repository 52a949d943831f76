#pragma once

#include <cstdint>

namespace bfn {

// Whether the app may post notifications. The names are also the permission
// levels the push service is told.
enum class PermissionStatus : std::int32_t { NotDetermined = 0, Denied = 1, Authorized = 2, Provisional = 3, Ephemeral = 4 };

// "NotDetermined", "Denied", "Authorized", "Provisional" or "Ephemeral";
// the number as text for any other value.
const char* PermissionStatusName(PermissionStatus status);

}  // namespace bfn
