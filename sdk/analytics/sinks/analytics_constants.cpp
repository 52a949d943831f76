/*
 * Supplies the storage path and the fresh default records that AnalyticsComposer gives to its data
 * sources.
 */
#include "sdk/analytics/sinks/analytics_constants.h"

#include <filesystem>

#include "sdk/analytics/sinks/analytics_remote_config.h"
#include "sdk/analytics/sinks/host_analytics_data.h"
#include "sdk/analytics/sinks/host_firebase_config.h"

namespace bfn {

std::string AnalyticsConstants::AnalyticsDataPath() {
    // generic_string joins the parts with "/" on every platform, so the path text does not vary
    // with the native separator.
    return (std::filesystem::path("Analytics") / "AnalyticsData.json").generic_string();
}

std::shared_ptr<HostAnalyticsData> AnalyticsConstants::DefaultAnalyticsData() { return HostAnalyticsData::Default(); }

std::shared_ptr<AnalyticsRemoteConfig> AnalyticsConstants::DefaultAnalyticsConfig() {
    return std::make_shared<AnalyticsRemoteConfig>();
}

std::shared_ptr<HostFirebaseConfig> AnalyticsConstants::DefaultFirebaseConfig() {
    return std::make_shared<HostFirebaseConfig>();
}

}  // namespace bfn
