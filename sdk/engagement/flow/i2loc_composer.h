#pragma once

#include <memory>
#include <string>

#include "sdk/core/app_info/localization_service.h"
#include "sdk/core/device/language_code_provider.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"

namespace bfn {

// The localisation module's place in the host. Until the localisation glue
// lands the app speaks the device's language, as the language-code provider
// reports it.
class I2LocComposer : public IHostComposer {
public:
    explicit I2LocComposer(std::shared_ptr<IRemoteConfigProvider> /*remoteConfigProvider*/) {}

    virtual std::shared_ptr<ILocalizationService> I2LocService() const { return _localizationService; }

private:
    class SystemLanguageService final : public ILocalizationService {
    public:
        std::string CurrentLanguageCode() const override { return ILanguageCodeProvider::Create()->LanguageCode(); }
    };

    std::shared_ptr<ILocalizationService> _localizationService = std::make_shared<SystemLanguageService>();
};

}  // namespace bfn
