#pragma once

#include <memory>
#include <string>

namespace bfn {

class AnalyticsRemoteConfig;
class HostAnalyticsData;
class HostFirebaseConfig;

// The analytics library's log tag, and where the host keeps its analytics
// records. Each default is a new record on every call, so no caller can
// change another's.
struct AnalyticsConstants {
    static constexpr const char* LogTag = "Analytics";

    // "Analytics/AnalyticsData.json", under the persistent data folder.
    static std::string AnalyticsDataPath();
    // No game round, no event counted yet.
    static std::shared_ptr<HostAnalyticsData> DefaultAnalyticsData();
    static std::shared_ptr<AnalyticsRemoteConfig> DefaultAnalyticsConfig();
    static std::shared_ptr<HostFirebaseConfig> DefaultFirebaseConfig();
};

}  // namespace bfn
