#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/providers/max/max_sdk.h"

namespace bfn {

// The desktop has no mediation SDK. This back-end says it is initialised on
// the next frame, fails every load with NoFill on the next frame, never has
// an ad ready (a show fails to display, also on the next frame) and only
// logs its banner and debugger calls at Verbose. Its callbacks reach the
// listeners through the main-thread queue, as a device SDK's would.
class DesktopMaxSdk final : public IMaxSdk, public std::enable_shared_from_this<DesktopMaxSdk> {
public:
    MaxSdkCallbacks& Callbacks() override { return callbacks; }

    void SetExtraParameter(const std::string&, const std::string&) override {}
    void SetUserId(const std::optional<std::string>&) override {}
    void SetVerboseLogging(bool) override {}
    void SetMuted(bool) override {}
    void InitializeSdk(const std::optional<std::vector<std::string>>& adUnitIds) override;

    void SetInterstitialExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetInterstitialLocalExtraParameter(const std::string&, const std::string&, std::any) override {}
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string&) override { return false; }
    void ShowInterstitial(const std::string& adUnitId) override;

    void SetRewardedAdExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string&) override { return false; }
    void ShowRewardedAd(const std::string& adUnitId) override;

    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value) override;
    void CreateBanner(const std::string& adUnitId, MaxBannerPosition position) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

    void ShowMediationDebugger() override;
    bool IsTablet() override { return false; }

private:
    // Runs the raise on the next frame, unless this back-end is gone by then.
    void NextFrame(std::function<void(MaxSdkCallbacks&)> raise);

    MaxSdkCallbacks callbacks;
};

}  // namespace bfn
