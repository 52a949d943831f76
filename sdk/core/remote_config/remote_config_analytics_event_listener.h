#pragma once

#include <optional>
#include <string>

namespace bfn {

// What remote configuration tells analytics. The configType is one of
// ConfigType's texts; the url is none when no file was involved.
class IRemoteConfigAnalyticsEventListener {
public:
    virtual ~IRemoteConfigAnalyticsEventListener() = default;
    virtual void OnConfigSaved(const std::string& hash) = 0;
    virtual void OnConfigSaveFailed(const std::string& errorMessage) = 0;
    virtual void OnConfigLoadFailed(const std::string& configType, const std::string& errorMessage,
                                    const std::optional<std::string>& url) = 0;
    virtual void OnConfigValidationFailed(const std::string& configType, const std::string& errorMessage,
                                          const std::optional<std::string>& url) = 0;
};

}  // namespace bfn
