#pragma once

#include <cstdint>
#include <string>

namespace bfn {

struct HttpStatusCodeExtensions {
    // 200 up to 299.
    static bool IsSuccess(std::int32_t code) { return code >= 200 && code < 300; }
    // The standard status name ("OK", "NotFound", "InternalServerError"), or
    // the number as text for a code without one (0 included).
    static std::string ToStatusName(std::int32_t code);
};

}  // namespace bfn
