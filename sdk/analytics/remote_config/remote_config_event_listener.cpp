#include "sdk/analytics/remote_config/remote_config_event_listener.h"

#include <stdexcept>

namespace bfn {

RemoteConfigEventListener::RemoteConfigEventListener(std::shared_ptr<IRemoteConfigAnalytics> analytics)
    : _analytics(analytics) {
    if (!analytics) throw std::invalid_argument("RemoteConfigEventListener needs an analytics pipeline");
}

void RemoteConfigEventListener::OnConfigSaved(const std::string& hash) { if (const auto analytics = _analytics.lock()) analytics->SendRemoteConfigSavedEvent(hash); }

void RemoteConfigEventListener::OnConfigSaveFailed(const std::string& errorMessage) {
    if (const auto analytics = _analytics.lock()) analytics->SendRemoteConfigSaveFailedEvent(errorMessage);
}

void RemoteConfigEventListener::OnConfigLoadFailed(const std::string& configType, const std::string& errorMessage,
                                                   const std::optional<std::string>& url) {
    if (const auto analytics = _analytics.lock()) analytics->SendRemoteConfigLoadFailedEvent(configType, errorMessage, url);
}

void RemoteConfigEventListener::OnConfigValidationFailed(const std::string& configType, const std::string& errorMessage,
                                                         const std::optional<std::string>& url) {
    if (const auto analytics = _analytics.lock()) analytics->SendRemoteConfigValidationFailedEvent(configType, errorMessage, url);
}

}  // namespace bfn
