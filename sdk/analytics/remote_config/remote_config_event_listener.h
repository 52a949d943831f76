#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/analytics/remote_config/remote_config_analytics.h"
#include "sdk/core/remote_config/remote_config_analytics_event_listener.h"

namespace bfn {

// Turns each report of remote configuration into one analytics event with
// the same arguments.
class RemoteConfigEventListener final : public IRemoteConfigAnalyticsEventListener {
public:
    // Throws std::invalid_argument without a pipeline.
    explicit RemoteConfigEventListener(std::shared_ptr<IRemoteConfigAnalytics> analytics);

    void OnConfigSaved(const std::string& hash) override;
    void OnConfigSaveFailed(const std::string& errorMessage) override;
    void OnConfigLoadFailed(const std::string& configType, const std::string& errorMessage,
                            const std::optional<std::string>& url) override;
    void OnConfigValidationFailed(const std::string& configType, const std::string& errorMessage,
                                  const std::optional<std::string>& url) override;

private:
    // Weak: the remote configuration keeps its listener, and the pipeline
    // (through its sinks' settings) keeps the remote configuration; a strong
    // pointer here made a ring that nothing ever freed. Reports that come
    // once the pipeline is gone are dropped.
    std::weak_ptr<IRemoteConfigAnalytics> _analytics;
};

}  // namespace bfn
