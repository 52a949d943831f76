#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/ads/core/ad_provider.h"

namespace bfn {

class AdManager;

// Makes the main mediation provider.
class IAdProviderFactory {
public:
    virtual ~IAdProviderFactory() = default;
    virtual std::shared_ptr<AdProvider> Create() = 0;
};

// Chooses the main provider by name: the stored override, else the ads
// configuration's "mediation", else the default ("max"). A host derives to
// register more names.
class DefaultAdProviderFactory : public IAdProviderFactory {
public:
    static constexpr const char* AdProviderNameOverrideKey = "BFN_AdManager_AdProviderNameOverride";

    using MakeProvider = std::function<std::shared_ptr<AdProvider>()>;

    explicit DefaultAdProviderFactory(AdManager& adManager) : adManager(adManager) {}

    // Registers "dummy" and "max"; the default ends as "max".
    virtual void RegisterAdProviders();
    // An unknown name is logged as an error and falls back to the default.
    std::shared_ptr<AdProvider> Create() override;

protected:
    // Registers (or replaces in its place) a name; it becomes the default.
    void RegisterAdProvider(const std::string& name, MakeProvider make);

    AdManager& adManager;

private:
    nlohmann::ordered_map<std::string, MakeProvider> providers;
    std::string defaultProviderName;
};

}  // namespace bfn
