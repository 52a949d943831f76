/*
 * Picks the main ad provider by name and builds it. Create fills the name table, settles on one
 * name and calls the maker stored under it, so registering a provider does not construct it.
 * Registration order matters, because the last name registered is also the fallback.
 */
#include "sdk/ads/core/ad_provider_factory.h"

#include <utility>

#include "engine/storage/stored_settings.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/providers/dummy/dummy_ad_provider.h"
#include "sdk/ads/providers/max/max_ad_provider.h"
#include "sdk/core/logging/log.h"

namespace bfn {

void DefaultAdProviderFactory::RegisterAdProviders() {
    RegisterAdProvider(DummyAdProvider::DefaultName, [] { return std::make_shared<DummyAdProvider>(); });
    RegisterAdProvider(MAXAdProvider::ProviderName, [] { return std::make_shared<MAXAdProvider>(); });
}

void DefaultAdProviderFactory::RegisterAdProvider(const std::string& name, MakeProvider make) {
    providers[name] = std::move(make);
    defaultProviderName = name;
}

std::shared_ptr<AdProvider> DefaultAdProviderFactory::Create() {
    // Runs on each Create; a name already in the table has its maker replaced, so repeated calls
    // add no duplicates.
    RegisterAdProviders();
    if (const ILogHandler* info = Log::Logger()->Info()) {
        std::string names;
        for (const auto& [name, make] : providers) names += (names.empty() ? "" : ", ") + name;
        info->Log("[BFNSDK][Ads] Available ad providers: [" + names + "]");
    }
    const auto config = adManager.Config();
    std::string name = config && config->Mediation() ? *config->Mediation() : defaultProviderName;
    // Read after the configuration so that the override wins; the lookup below checks it like any
    // other name.
    if (engine::StoredSettings::HasKey(AdProviderNameOverrideKey))
        name = engine::StoredSettings::GetString(AdProviderNameOverrideKey);
    if (providers.find(name) == providers.end()) {
        if (const ILogHandler* error = Log::Logger()->Error()) {
            error->Log("[BFNSDK][Ads] Unknown AdProvider name \"" + name + "\". Falling back to \"" +
                       defaultProviderName + "\"");
        }
        name = defaultProviderName;
    }
    if (const ILogHandler* info = Log::Logger()->Info()) info->Log("[BFNSDK][Ads] Using AdProvider \"" + name + "\"");
    // The name is now either one that was found or the default, so at finds it once anything has
    // been registered.
    return providers.at(name)();
}

}  // namespace bfn
