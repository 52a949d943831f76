/*
 * Supplies the names by which the shared native provider code identifies this network and its
 * plug-in; the class adds no behaviour of its own.
 */
#pragma once

#include <string>

#include "sdk/ads/providers/native/native_ad_provider.h"

namespace bfn {

// BidMachine interstitials through the publisher's BidMachine plug-in.
class BidMachineAdProvider final : public NativeAdProvider {
public:
    static constexpr const char* ProviderName = "bidmachine";
    // The Android class name carries its package, while the iOS one below is bare, so the two are
    // not interchangeable.
    static constexpr const char* PluginClassName = "com.brightfen.bidmachineadprovider.BidMachineAdProvider";
    static constexpr const char* CallbackObjectName = "BrightfenBidMachineAdProviderCallbacks";

    std::string Name() const override { return ProviderName; }
    std::string NameForLogs() const override { return "BidMachine"; }
    std::string CallbackHelperName() const override { return CallbackObjectName; }
    std::string IOSClassName() const override { return "BidMachineAdProvider"; }
    std::string AndroidClassName() const override { return PluginClassName; }
};

}  // namespace bfn
