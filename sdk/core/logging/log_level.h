#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace bfn {

// How much the SDK logs; higher means more output.
enum class LogLevel : std::int32_t {
    Error = 0,
    Warning = 1,
    Info = 2,
    Verbose = 3,
};

// A level name in any letter case, or a level number (any 32-bit integer,
// so "-1" switches every level off). Surrounding blanks are accepted.
std::optional<LogLevel> ParseLogLevel(std::string_view text);

struct LoggingConstants {
    static constexpr const char* SdkTag = "BFNSDK";
};

}  // namespace bfn
