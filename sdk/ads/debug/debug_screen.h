#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "engine/tasks/task.h"
#include "sdk/ads/core/slots/ad_slot_layout.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace bfn {

class AdManager;
class IAdUnit;
class IIDFAProxy;
class DebugScreenAdPlacementsDropdown;
class DebugScreenAdUnitButton;
class DebugScreenLoadAdButton;
class FakeAdProvider;
class MetaAdProvider;

// The testers' full-screen view of the ad stack: what it runs (version,
// platform, primary mediation, advertising id, the units in selection order,
// a running clock) and switches to drive it. It opens only while the host is
// in debug mode; each Show opens one more. The template
// "BrightfenAdsDebugScreen" lays it out and binds its widgets to the
// handlers below; every widget is optional. Its refreshers, its message
// timer and the ends of its asynchronous steps belong to its object: once it
// is closed they write nothing. Main thread only.
class DebugScreen : public engine::Behaviour {
public:
    static constexpr const char* ShowBannerAdButtonText = "Show Banner";
    static constexpr const char* HideBannerAdButtonText = "Hide Banner";
    // The id a platform gives before the player allowed tracking.
    static constexpr const char* ZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";
    static constexpr double AdUnitsRefreshSeconds = 0.8;
    static constexpr double FakeAdButtonsRefreshSeconds = 0.8;
    static constexpr double TimeNowRefreshSeconds = 1.0;
    static constexpr double MessageSeconds = 1.0;

    // The template's widgets, in this order.
    engine::Ref<engine::Text> idfa;
    engine::Ref<engine::Text> idfaStatus;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Toggle> mediationLogsToggle;
    engine::Ref<engine::Toggle> fakeAdsEnabledToggle;
    engine::Ref<engine::Toggle> fakeAdsAutoLoadToggle;
    engine::Ref<engine::Text> toggleBannerAdsText;
    engine::Ref<engine::Toggle> freqRulesToggle;
    engine::Ref<engine::Toggle> metaTestModeToggle;
    engine::Ref<DebugScreenAdPlacementsDropdown> rewardedVideoAdPlacements;
    std::vector<engine::Ref<DebugScreenAdUnitButton>> rewardedAdUnitButtons;
    engine::Ref<DebugScreenAdPlacementsDropdown> interstitialAdPlacements;
    std::vector<engine::Ref<DebugScreenAdUnitButton>> interstitialAdButtons;
    engine::Ref<engine::Text> packageVersionText;
    engine::Ref<engine::Text> currentPlatformText;
    engine::Ref<engine::Text> primaryMediationText;
    engine::Ref<engine::Text> timeCounterText;
    engine::Ref<engine::Text> timeCounterBeforeShowText;
    engine::Ref<engine::Text> timeCounterAfterShowText;
    engine::Ref<engine::Text> timeNowText;
    engine::Ref<DebugScreenLoadAdButton> loadFakeAdInterstitialButton;
    engine::Ref<DebugScreenLoadAdButton> loadFakeAdRewardedVideoButton;

    // Given by Show; the manager lives for the whole run.
    AdManager* adManager = nullptr;
    // Seconds of game time since the screen opened.
    float timeCounter = 0.0f;

    // Opens a screen for the manager from the template: none, with an error
    // line, outside debug mode or without the template.
    static DebugScreen* Show(AdManager* adManager);

    // Handlers the template binds.
    void Close();
    void ShowMediationDebugger();
    void ToggleBannerAd();
    void LoadOrExpireFakeAdInterstitial();
    void LoadOrExpireFakeAdRewardedVideo();
    void MediationLogs();
    void EnableFakeAds();
    void EnableFakeAdsAutoLoad();
    void SetRules();
    void SetMetaTestMode();
    void IdfaButtonPressed();

    // The repeating refreshers.
    void UpdateAdUnitsStatus();
    void UpdateFakeAdButtons();
    void UpdateTimeNow();

    // The first button always, with the first unit (or none); each further
    // one only for a loaded unit at its index. Pressing one shows its unit.
    void ShowLoadedAdUnits(const std::vector<engine::Ref<DebugScreenAdUnitButton>>& buttons, const AdUnitList* adUnits,
                           const std::function<void(std::shared_ptr<IAdUnit>)>& show);
    static std::string GetAdUnitStatus(const IAdUnit* adUnit);
    // "ca-app-pub-" ids are long: their publisher's four digits and the
    // unit's last five say enough.
    static std::string ShortAdUnitId(const std::string& adUnitId);

    // The show of exactly this unit at the chosen placement, bracketed by
    // the counter before and after.
    engine::Task<> ShowInterstitialAd(std::shared_ptr<IAdUnit> adUnit);
    engine::Task<> ShowRewardedAd(std::shared_ptr<IAdUnit> adUnit);
    engine::Task<> UpdateIdfaStatus();
    // Shown for a second; a newer message gets its own full second.
    void DisplayMessage(const std::string& message);

    void Start() override;
    void Update() override;

private:
    static engine::Task<> StartScreen(engine::Ref<DebugScreen> self);
    static engine::Task<> RefreshIdfa(engine::Ref<DebugScreen> self);
    static engine::Task<> PressIdfa(engine::Ref<DebugScreen> self);
    // The host's advertising id service; none without a screen, a manager
    // or a host that has one.
    static std::shared_ptr<IIDFAProxy> AdvertisingIdService(const DebugScreen* screen);
    static engine::Task<> ShowAdUnit(engine::Ref<DebugScreen> self, std::shared_ptr<IAdUnit> adUnit, bool rewarded);
    void FinishStart();
    // None before the bring-up made it.
    FakeAdProvider* FakeAds() const;
    // None where this platform has no Meta network.
    MetaAdProvider* Meta() const;
    void RestoreWidgetStates();
    engine::Routine Repeat(double seconds, void (DebugScreen::*refresh)());
    engine::Routine HideMessageLater();
    static std::string FormatCounter(float seconds);

    engine::RoutineHandle messageRoutine;
};

}  // namespace bfn
