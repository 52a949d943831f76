#pragma once

#include <optional>
#include <string>

namespace bfn {

// The analytics pipeline's typed sends of the remote-configuration events
// ("Remote_Config_Saved", "Remote_Config_Save_Failed",
// "Remote_Config_Load_Failed", "Remote_Config_Invalid"), with the parameters
// of its event catalogue. The pipeline itself implements them; remote
// configuration reaches them only through its listener.
class IRemoteConfigAnalytics {
public:
    virtual ~IRemoteConfigAnalytics() = default;
    virtual void SendRemoteConfigLoadFailedEvent(const std::optional<std::string>& config_type,
                                                 const std::optional<std::string>& error_message,
                                                 const std::optional<std::string>& url) = 0;
    virtual void SendRemoteConfigSavedEvent(const std::optional<std::string>& hash) = 0;
    virtual void SendRemoteConfigSaveFailedEvent(const std::optional<std::string>& error_message) = 0;
    virtual void SendRemoteConfigValidationFailedEvent(const std::optional<std::string>& config_type,
                                                       const std::optional<std::string>& error_message,
                                                       const std::optional<std::string>& url) = 0;
};

}  // namespace bfn
