#pragma once

namespace bfn {

struct RemoteConfigConstants {
    static constexpr const char* LogTag = "RemoteConfig";
    static constexpr const char* FileName = "RemoteConfig";
};

// Where a record came from, as the analytics listener is told.
struct ConfigType {
    static constexpr const char* Default = "default";
    static constexpr const char* Cached = "cached";
    static constexpr const char* Remote = "remote";
};

}  // namespace bfn
