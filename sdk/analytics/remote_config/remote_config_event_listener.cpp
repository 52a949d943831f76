#include "sdk/analytics/remote_config/remote_config_event_listener.h"

#include <stdexcept>
#include <utility>

namespace bfn {

RemoteConfigEventListener::RemoteConfigEventListener(std::shared_ptr<IRemoteConfigAnalytics> analytics)
    : _analytics(std::move(analytics)) {
    if (!_analytics) throw std::invalid_argument("RemoteConfigEventListener needs an analytics pipeline");
}

void RemoteConfigEventListener::OnConfigSaved(const std::string& hash) { _analytics->SendRemoteConfigSavedEvent(hash); }

void RemoteConfigEventListener::OnConfigSaveFailed(const std::string& errorMessage) {
    _analytics->SendRemoteConfigSaveFailedEvent(errorMessage);
}

void RemoteConfigEventListener::OnConfigLoadFailed(const std::string& configType, const std::string& errorMessage,
                                                   const std::optional<std::string>& url) {
    _analytics->SendRemoteConfigLoadFailedEvent(configType, errorMessage, url);
}

void RemoteConfigEventListener::OnConfigValidationFailed(const std::string& configType, const std::string& errorMessage,
                                                         const std::optional<std::string>& url) {
    _analytics->SendRemoteConfigValidationFailedEvent(configType, errorMessage, url);
}

}  // namespace bfn
