#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/core/remote_config/remote_config_provider.h"

namespace bfn {

// The provider with an override document laid over every document it
// processes: each top-level member of the overrides replaces the member of
// that name whole, or is added. Used by debug tools to try settings.
class OverridableRemoteConfigProvider : public RemoteConfigProvider {
public:
    OverridableRemoteConfigProvider(ILoggerFactory& loggerFactory,
                                    std::shared_ptr<IExternalConfigLoaderFactory> loaderFactory,
                                    std::shared_ptr<IDataSource<std::string>> defaultConfigProvider,
                                    std::shared_ptr<IMutableDataSource<std::string>> cachedConfigProvider);

    // None removes the overrides. Once initialised, the stored document is
    // loaded again under the new overrides and the update events fire; a
    // fetched document that waits is checked again under them.
    void OverrideConfig(std::optional<std::string> overridesJson);

protected:
    std::string ProcessJson(std::string json) override;

private:
    std::shared_ptr<ILogger<OverridableRemoteConfigProvider>> _logger;
    std::optional<std::string> _overridesJson;
};

}  // namespace bfn
