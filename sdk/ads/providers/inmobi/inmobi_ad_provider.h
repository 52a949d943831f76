/*
 * Supplies the names under which the InMobi plug-in is reached on each platform; the behaviour
 * comes from NativeAdProvider.
 */
#pragma once

#include <string>

#include "sdk/ads/providers/native/native_ad_provider.h"

namespace bfn {

// InMobi interstitials through the publisher's InMobi plug-in.
class InMobiAdProvider final : public NativeAdProvider {
public:
    static constexpr const char* ProviderName = "inmobi";
    // Serves Android only; iOS has a bare class name of its own below.
    static constexpr const char* PluginClassName = "com.brightfen.inmobiadprovider.InMobiAdProvider";
    static constexpr const char* CallbackObjectName = "BrightfenInMobiAdProviderCallbacks";

    std::string Name() const override { return ProviderName; }
    // Spelled differently from Name, so the two can't be compared.
    std::string NameForLogs() const override { return "InMobi"; }
    std::string CallbackHelperName() const override { return CallbackObjectName; }
    std::string IOSClassName() const override { return "InMobiAdProvider"; }
    std::string AndroidClassName() const override { return PluginClassName; }
};

}  // namespace bfn
