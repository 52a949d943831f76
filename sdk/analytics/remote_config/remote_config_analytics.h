#pragma once

#include <optional>
#include <string>

namespace bfn {

// The analytics pipeline's typed sends of the remote-configuration events
// ("Remote_Config_Saved", "Remote_Config_Save_Failed",
// "Remote_Config_Load_Failed", "Remote_Config_Invalid"). The pipeline
// implements them; remote configuration reaches them only through its
// listener.
class IRemoteConfigAnalytics {
public:
    virtual ~IRemoteConfigAnalytics() = default;
    virtual void SendRemoteConfigSavedEvent(const std::string& hash) = 0;
    virtual void SendRemoteConfigSaveFailedEvent(const std::string& errorMessage) = 0;
    virtual void SendRemoteConfigLoadFailedEvent(const std::string& configType, const std::string& errorMessage,
                                                 const std::optional<std::string>& url) = 0;
    virtual void SendRemoteConfigValidationFailedEvent(const std::string& configType, const std::string& errorMessage,
                                                       const std::optional<std::string>& url) = 0;
};

}  // namespace bfn
