/*
 * Opens the testers' screen, fills its widgets and turns their presses into calls on the ad
 * manager, the fake and Meta providers and the advertising id service. Show makes the screen and
 * hands it the manager; Start then fetches the advertising id, and only after that are the
 * remaining texts and switches filled and the three refreshers started. Asynchronous steps are
 * static and carry a Ref instead of this, looking the screen up again after a wait because it may
 * have been closed meanwhile. Errors inside those steps are caught and logged there. The handlers
 * keep little state of their own: they read the widgets and the manager at the time of the press.
 */
#include "sdk/ads/debug/debug_screen.h"

#include <exception>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/math/decimal.h"
#include "engine/platform/clipboard.h"
#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/date_time.h"
#include "engine/text/date_time_format.h"
#include "engine/text/invariant_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/ads_config_manager.h"
#include "sdk/ads/core/package_version.h"
#include "sdk/ads/core/proxy.h"
#include "sdk/ads/core/units/ad_unit.h"
#include "sdk/ads/core/units/placements.h"
#include "sdk/ads/debug/brightfen_ads_debug_screen.h"
#include "sdk/ads/debug/debug_screen_ad_placements_dropdown.h"
#include "sdk/ads/debug/debug_screen_ad_unit_button.h"
#include "sdk/ads/debug/debug_screen_load_ad_button.h"
#include "sdk/ads/providers/fake/fake_ad_provider.h"
#include "sdk/ads/providers/meta/meta_ad_provider.h"
#include "sdk/core/logging/log.h"

namespace bfn {

namespace {

// A widget that is unbound or already destroyed is skipped, which lets callers write to every text
// without checking it first.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* widget = text.Get()) widget->SetText(value);
}

// An error in one asynchronous step ends that step only.
void LogStepFailure(const char* step, std::exception_ptr error) {
    // Stays as the reason when the thrown object does not derive from std::exception, since the
    // catch-all below adds nothing.
    std::string reason = "unknown error";
    try {
        // Rethrowing is the way to reach the message inside an exception_ptr; the catches right
        // below take it again, so nothing leaves this function.
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
    }
    Log::Error(std::string("[BFNSDK][Ads] Debug screen: ") + step + " failed: " + reason);
}

// Keeps the list's order and any duplicates. It works for both placement types, as it needs only
// an Id member.
template <typename Placement>
std::vector<std::string> PlacementIds(const std::vector<Placement>& placements) {
    std::vector<std::string> ids;
    for (const Placement& placement : placements) ids.push_back(placement.Id);
    return ids;
}

// A loaded fake unit is marked to expire at its next check; else one is loaded.
void LoadOrExpire(FakeAdProvider& fake, const std::shared_ptr<IAdUnit>& unit, bool& expirePending,
                  void (FakeAdProvider::*load)()) {
    // A missing unit and one that is still loading both take the load branch.
    if (unit && unit->IsLoaded()) {
        // This writes straight into the provider's own flag, which UpdateFakeAdButtons reads to
        // keep the button disabled while the expiry is pending.
        expirePending = true;
    } else {
        (fake.*load)();
    }
}

// The known placement the dropdown names, else the one that always shows.
template <typename Placement>
std::string PlacementFor(const engine::Ref<DebugScreenAdPlacementsDropdown>& dropdown,
                         const std::vector<Placement>& all, const Placement& alwaysShow) {
    if (const DebugScreenAdPlacementsDropdown* chooser = dropdown.Get()) {
        // The selection is only a string, so it is checked against the known placements before
        // use; an unknown one falls through to the fallback below.
        const std::string selected = chooser->SelectedPlacement();
        for (const Placement& placement : all)
            if (placement.Id == selected) return placement.Id;
    }
    return alwaysShow.Id;
}

}  // namespace

DebugScreen* DebugScreen::Show(AdManager* adManager) {
    // Without a manager the static proxy still answers the debug mode question, so outside debug
    // mode the refusal is the same with or without a manager.
    const std::shared_ptr<IProxy> proxy = adManager ? adManager->Proxy() : AdManager::StaticProxy();
    if (!proxy || !proxy->DebugMode()) {
        Log::Error("[BFNSDK][Ads] Failed to show debug screen. Not an internal test user.");
        return nullptr;
    }
    if (!adManager) {
        Log::Error("[BFNSDK][Ads] Failed to show debug screen. No ad manager");
        return nullptr;
    }
    const std::optional<engine::Prefab> prefab = engine::PrefabRegistry::Find(BrightfenAdsDebugScreen::TemplateName);
    if (!prefab) {
        Log::Error("[BFNSDK][Ads] Failed to show debug screen. Failed to load prefab");
        return nullptr;
    }
    engine::SceneObject* root = engine::Instantiate(*prefab);
    DebugScreen* screen = root ? root->GetComponentInChildren<DebugScreen>(true) : nullptr;
    if (!screen) {
        // The overlay already exists at this point; left alone it would cover the game with no
        // DebugScreen to close it.
        if (root) engine::Destroy(root);
        Log::Error("[BFNSDK][Ads] Failed to show debug screen. The prefab has no DebugScreen");
        return nullptr;
    }
    // The template cannot know the manager, so it is set on the new instance. Uses of it elsewhere
    // in this class still test for null.
    screen->adManager = adManager;
    return screen;
}

void DebugScreen::Start() { StartScreen(engine::Ref<DebugScreen>(this)).Forget(); }

// Being static, the coroutine keeps its own copy of the Ref in its frame and never touches a
// destroyed screen through this. RefreshIdfa catches its own errors, so a failed id request does
// not stop FinishStart, though a slow one delays it.
engine::Task<> DebugScreen::StartScreen(engine::Ref<DebugScreen> self) {
    co_await RefreshIdfa(self);
    if (DebugScreen* screen = self.Get()) screen->FinishStart();
}

void DebugScreen::FinishStart() {
    SetText(packageVersionText, std::string("Version: ") + PackageVersion::Version + " AdStack " +
                                    adstack::PackageVersion::Version);
    SetText(currentPlatformText,
            std::string("Platform: ") + engine::RuntimePlatformName(engine::Application::platform));
    // With no primary provider the label is still written, with an empty name after the colon.
    const std::shared_ptr<AdProvider> primary = adManager ? adManager->MainAdProvider() : nullptr;
    SetText(primaryMediationText, "Primary mediation: " + (primary ? primary->Name() : std::string()));
    const bool bannerWanted = adManager && adManager->BannerShouldBeShown();
    SetText(toggleBannerAdsText, bannerWanted ? HideBannerAdButtonText : ShowBannerAdButtonText);
    // Must come before the refreshers start: UpdateFakeAdButtons reads the fake ads switch, and
    // would otherwise see the template's state instead of the real one.
    RestoreWidgetStates();
    StartRoutine(Repeat(AdUnitsRefreshSeconds, &DebugScreen::UpdateAdUnitsStatus));
    StartRoutine(Repeat(FakeAdButtonsRefreshSeconds, &DebugScreen::UpdateFakeAdButtons));
    StartRoutine(Repeat(TimeNowRefreshSeconds, &DebugScreen::UpdateTimeNow));
}

// Copies the current settings into the switches. The setter without notification is used so that
// filling a switch does not run its handler, which would write the setting back as if the tester
// had changed it.
void DebugScreen::RestoreWidgetStates() {
    if (engine::Toggle* toggle = freqRulesToggle.Get())
        toggle->SetIsOnWithoutNotify(engine::StoredSettings::GetInt(AdsConfigManager::RulesBypassEnabledKey, 0) == 1);
    if (engine::Toggle* toggle = fakeAdsEnabledToggle.Get()) toggle->SetIsOnWithoutNotify(FakeAdProvider::IsEnabled());
    if (engine::Toggle* toggle = fakeAdsAutoLoadToggle.Get()) toggle->SetIsOnWithoutNotify(FakeAdProvider::AutoLoad());
    if (engine::Toggle* toggle = mediationLogsToggle.Get(); toggle && adManager)
        toggle->SetIsOnWithoutNotify(adManager->DebugLogsEnabled());
    // Where this platform has no Meta network there is nothing to switch.
    if (engine::Toggle* toggle = metaTestModeToggle.Get()) {
        // A null Meta provider shows the switch off and locks it, because SetMetaTestMode would
        // have nothing to act on.
        const MetaAdProvider* meta = Meta();
        toggle->SetIsOnWithoutNotify(meta && meta->TestMode());
        if (!meta) toggle->interactable = false;
    }
    // Each dropdown gets its own preferences key, which keeps the interstitial and rewarded
    // choices apart.
    if (DebugScreenAdPlacementsDropdown* dropdown = interstitialAdPlacements.Get())
        dropdown->Init(PlacementIds(Placements::GetAllInterstitialPlacements()),
                       DebugScreenAdPlacementsDropdown::InterstitialPrefsKey);
    if (DebugScreenAdPlacementsDropdown* dropdown = rewardedVideoAdPlacements.Get())
        dropdown->Init(PlacementIds(Placements::GetAllRewardedVideoPlacements()),
                       DebugScreenAdPlacementsDropdown::RewardedVideoPrefsKey);
}

// One loop serves all three refreshers through the member pointer. It refreshes before it waits,
// so the first values do not come a whole interval late. The loop has no exit of its own and ends
// with the object that runs it.
engine::Routine DebugScreen::Repeat(double seconds, void (DebugScreen::*refresh)()) {
    while (true) {
        (this->*refresh)();
        co_await engine::WaitForSeconds{seconds};
    }
}

void DebugScreen::Update() {
    // Counting goes on from frame to frame while the advertising id is still being fetched, as it
    // does not depend on FinishStart.
    timeCounter += engine::Time::deltaTime;
    SetText(timeCounterText, FormatCounter(timeCounter));
}

// One decimal with the invariant format, so the text does not change with the device's language:
// 12.34 seconds gives "12.3".
std::string DebugScreen::FormatCounter(float seconds) {
    return engine::FormatFixedInvariant(engine::Decimal::FromDouble(seconds), 1);
}

void DebugScreen::UpdateTimeNow() { SetText(timeNowText, engine::DateTimeFormat::Format(engine::DateTime::Now(), "HH:mm:ss")); }

// Switches and buttons.

void DebugScreen::Close() {
    // The screen's component may sit on a child of the template, so the climb to the topmost
    // parent is needed to remove the canvas and all widgets together. Destroying only this object
    // could leave the rest of the overlay behind.
    engine::SceneObject* root = sceneObject();
    while (root->parent()) root = root->parent();
    engine::Destroy(root);
}

void DebugScreen::ShowMediationDebugger() {
    if (adManager) adManager->ShowMediationDebugger();
}

void DebugScreen::ToggleBannerAd() {
    if (!adManager) return;
    // The manager's wish decides, not the caption, so a banner switched elsewhere since the last
    // press is still toggled the right way. The caption names the next action: after a hide it
    // reads "Show Banner".
    if (adManager->BannerShouldBeShown()) {
        adManager->HideBanner();
        SetText(toggleBannerAdsText, ShowBannerAdButtonText);
    } else {
        adManager->ShowBanner();
        SetText(toggleBannerAdsText, HideBannerAdButtonText);
    }
}

void DebugScreen::MediationLogs() {
    if (const engine::Toggle* toggle = mediationLogsToggle.Get(); toggle && adManager)
        adManager->SetDebugLogsEnabled(toggle->isOn());
}

// Stored as 1 or 0, the form RestoreWidgetStates compares with 1; a missing entry counts as off.
// No manager is needed for this switch.
void DebugScreen::SetRules() {
    if (const engine::Toggle* toggle = freqRulesToggle.Get())
        engine::StoredSettings::SetInt(AdsConfigManager::RulesBypassEnabledKey, toggle->isOn() ? 1 : 0);
}

// Meta.

MetaAdProvider* DebugScreen::Meta() const {
    if (!adManager) return nullptr;
    // The Meta provider is found by its type among the side providers. The returned pointer owns
    // nothing, so callers use it at once and do not keep it.
    for (const std::shared_ptr<AdProvider>& side : adManager->SideAdProviders())
        if (auto* meta = dynamic_cast<MetaAdProvider*>(side.get())) return meta;
    return nullptr;
}

void DebugScreen::SetMetaTestMode() {
    const engine::Toggle* toggle = metaTestModeToggle.Get();
    if (MetaAdProvider* meta = Meta(); meta && toggle) meta->SetTestMode(toggle->isOn());
}

// Fake ads.

FakeAdProvider* DebugScreen::FakeAds() const { return adManager ? adManager->GetFakeAdProvider().get() : nullptr; }

// This setting is static and works before the provider exists. The load buttons follow the switch
// at their next refresh, at most about 0.8 seconds later.
void DebugScreen::EnableFakeAds() {
    if (const engine::Toggle* toggle = fakeAdsEnabledToggle.Get()) FakeAdProvider::SetIsEnabled(toggle->isOn());
}

// Goes through the provider instance, unlike EnableFakeAds, so without a provider the switch
// changes nothing.
void DebugScreen::EnableFakeAdsAutoLoad() {
    const engine::Toggle* toggle = fakeAdsAutoLoadToggle.Get();
    if (FakeAdProvider* fake = FakeAds(); fake && toggle) fake->SetAutoLoad(toggle->isOn());
}

void DebugScreen::LoadOrExpireFakeAdInterstitial() {
    if (FakeAdProvider* fake = FakeAds())
        LoadOrExpire(*fake, fake->InterstitialUnit(), fake->IsInterstitialExpired, &FakeAdProvider::LoadInterstitial);
}

void DebugScreen::LoadOrExpireFakeAdRewardedVideo() {
    if (FakeAdProvider* fake = FakeAds())
        LoadOrExpire(*fake, fake->RewardedVideoUnit(), fake->IsRewardedVideoExpired,
                     &FakeAdProvider::LoadRewardedVideo);
}

void DebugScreen::UpdateFakeAdButtons() {
    const FakeAdProvider* fake = FakeAds();
    const engine::Toggle* enabled = fakeAdsEnabledToggle.Get();
    // A missing provider or a missing switch counts as off, which disables both load buttons.
    const bool on = fake && enabled && enabled->isOn();
    const auto refresh = [on](const engine::Ref<DebugScreenLoadAdButton>& ref, const std::shared_ptr<IAdUnit>& unit,
                              bool expiryPending, const char* expire, const char* load) {
        DebugScreenLoadAdButton* button = ref.Get();
        if (!button) return;
        // Clickable only while fake ads are on and no expiry is pending. The caption is chosen
        // separately from the unit, so a loaded unit waiting to expire shows a disabled "Expire"
        // button.
        if (engine::Button* widget = button->button.Get()) widget->interactable = on && !expiryPending;
        if (engine::Text* caption = button->text.Get()) caption->SetText(unit && unit->IsLoaded() ? expire : load);
    };
    refresh(loadFakeAdInterstitialButton, fake ? fake->InterstitialUnit() : nullptr,
            fake && fake->IsInterstitialExpired, "Expire Fake Ad Interstitial", "Load Fake Ad Interstitial");
    refresh(loadFakeAdRewardedVideoButton, fake ? fake->RewardedVideoUnit() : nullptr,
            fake && fake->IsRewardedVideoExpired, "Expire Fake Ad Rewarded Video", "Load Fake Ad Rewarded Video");
}

// Ad units.

void DebugScreen::UpdateAdUnitsStatus() {
    // The captions and press actions are rebuilt on each pass, so the buttons follow changes in
    // the selection order and loading state.
    if (!adManager) return;
    engine::Ref<DebugScreen> self(this);
    // The callback is stored in the buttons and may be called later, so it holds a Ref and checks
    // it on each press.
    ShowLoadedAdUnits(interstitialAdButtons, adManager->SelectInterstitialAdUnit(nullptr, false),
                      [self](std::shared_ptr<IAdUnit> unit) {
                          if (DebugScreen* screen = self.Get()) screen->ShowInterstitialAd(std::move(unit)).Forget();
                      });
    ShowLoadedAdUnits(rewardedAdUnitButtons, adManager->SelectRewardedVideoAdUnit(nullptr, false),
                      [self](std::shared_ptr<IAdUnit> unit) {
                          if (DebugScreen* screen = self.Get()) screen->ShowRewardedAd(std::move(unit)).Forget();
                      });
}

void DebugScreen::ShowLoadedAdUnits(const std::vector<engine::Ref<DebugScreenAdUnitButton>>& buttons,
                                    const AdUnitList* adUnits,
                                    const std::function<void(std::shared_ptr<IAdUnit>)>& show) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        DebugScreenAdUnitButton* button = buttons[i].Get();
        if (!button) continue;
        // Buttons and units are paired by index, and a list that is null or too short gives a null
        // unit for the buttons left over.
        std::shared_ptr<IAdUnit> unit = adUnits && i < adUnits->size() ? (*adUnits)[i] : nullptr;
        // Gaps are not closed up: with units loaded, loading, loaded, the first and third buttons
        // are enabled and the second is disabled. Button 0 skips this test so that its caption can
        // tell why there is no ad.
        if (i > 0 && !(unit && unit->IsLoaded())) {
            button->InitAsDisabled();
            continue;
        }
        // The press action owns a share of the unit, so it shows the one named in the caption even
        // if the manager has reordered its list since. For the first button that unit may be null.
        button->InitAsEnabled(GetAdUnitStatus(unit.get()), [show, unit] {
            if (show) show(unit);
        });
    }
}

// The two similar texts differ: "No ad cached" means there is no unit at all, "No cached ad" a
// unit that is neither loaded nor loading.
std::string DebugScreen::GetAdUnitStatus(const IAdUnit* adUnit) {
    if (!adUnit) return "No ad cached";
    if (!adUnit->IsLoaded()) return adUnit->IsLoading() ? "Ad is loading.." : "No cached ad";
    return "Mediation: " + adUnit->Mediation() + "\nAdUnit: " + ShortAdUnitId(adUnit->AdUnitId()) +
           "\nNetwork: " + adUnit->AdInfo().NetworkName;
}

std::string DebugScreen::ShortAdUnitId(const std::string& adUnitId) {
    static constexpr std::string_view kGooglePrefix = "ca-app-pub-";
    // A search limited to position 0 is a prefix test. For example,
    // "ca-app-pub-1234567890123456/9876543210" becomes "ca-..1234..43210", while an id without the
    // prefix is returned whole. The match also guarantees that the cut for the publisher starts
    // inside the string or at its end.
    if (adUnitId.rfind(kGooglePrefix, 0) != 0) return adUnitId;
    // Ids too short for either part keep what they have.
    const std::string publisher = adUnitId.substr(kGooglePrefix.size(), 4);
    const std::string tail = adUnitId.size() > 5 ? adUnitId.substr(adUnitId.size() - 5) : adUnitId;
    return "ca-.." + publisher + ".." + tail;
}

engine::Task<> DebugScreen::ShowInterstitialAd(std::shared_ptr<IAdUnit> adUnit) {
    return ShowAdUnit(engine::Ref<DebugScreen>(this), std::move(adUnit), false);
}

engine::Task<> DebugScreen::ShowRewardedAd(std::shared_ptr<IAdUnit> adUnit) {
    return ShowAdUnit(engine::Ref<DebugScreen>(this), std::move(adUnit), true);
}

// Shared path of both kinds, with the flag choosing the dropdown, the fallback placement and the
// manager's call. The unit is held by value, so it outlives the button that started the show.
engine::Task<> DebugScreen::ShowAdUnit(engine::Ref<DebugScreen> self, std::shared_ptr<IAdUnit> adUnit, bool rewarded) {
    DebugScreen* screen = self.Get();
    if (!screen || !screen->adManager) co_return;
    // Written before the show starts, to pair with the value written after it: 12.3 before and
    // 42.3 after means 30 seconds of game time passed.
    SetText(screen->timeCounterBeforeShowText, FormatCounter(screen->timeCounter));
    std::exception_ptr failure;
    try {
        AdShowResult result;
        if (rewarded) {
            const std::string placement = PlacementFor(screen->rewardedVideoAdPlacements,
                                                       Placements::GetAllRewardedVideoPlacements(),
                                                       Placements::RewardedVideoAlwaysShow);
            result = screen->adManager->ShowRewardedVideo(placement, adUnit);
        } else {
            const std::string placement = PlacementFor(screen->interstitialAdPlacements,
                                                       Placements::GetAllInterstitialPlacements(),
                                                       Placements::InterstitialAlwaysShow);
            result = screen->adManager->ShowInterstitial(placement, adUnit);
        }
        screen = nullptr;  // may be gone once the show has ended
        // Waits for the show to end. An error from starting the show or from this wait lands in
        // the same catch.
        co_await result.Task;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        LogStepFailure(rewarded ? "the rewarded show" : "the interstitial show", failure);
        // After a failure the second counter text keeps whatever an earlier show left there.
        co_return;
    }
    if (DebugScreen* after = self.Get()) SetText(after->timeCounterAfterShowText, FormatCounter(after->timeCounter));
}

// Advertising id.

std::shared_ptr<IIDFAProxy> DebugScreen::AdvertisingIdService(const DebugScreen* screen) {
    // Accepts null so that callers can pass the result of a Ref lookup directly.
    if (!screen || !screen->adManager || !screen->adManager->Proxy()) return nullptr;
    return screen->adManager->Proxy()->IDFA();
}

engine::Task<> DebugScreen::UpdateIdfaStatus() { return RefreshIdfa(engine::Ref<DebugScreen>(this)); }

engine::Task<> DebugScreen::RefreshIdfa(engine::Ref<DebugScreen> self) {
    // The shared pointer keeps the service alive across the wait, even if the screen is closed
    // before the id arrives.
    const std::shared_ptr<IIDFAProxy> service = AdvertisingIdService(self.Get());
    if (!service) co_return;
    std::exception_ptr failure;
    try {
        const std::string id = co_await service->Get();
        // The screen is looked up only now, after the wait; if it is gone, the id is dropped.
        if (const DebugScreen* after = self.Get()) {
            SetText(after->idfa, "IDFA: " + id);
            SetText(after->idfaStatus, "IDFA Status: " + service->Status());
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) LogStepFailure("the advertising id refresh", failure);
}

// The click handler cannot wait, so the task is let go; its errors are logged inside PressIdfa.
void DebugScreen::IdfaButtonPressed() { PressIdfa(engine::Ref<DebugScreen>(this)).Forget(); }

engine::Task<> DebugScreen::PressIdfa(engine::Ref<DebugScreen> self) {
    const std::shared_ptr<IIDFAProxy> service = AdvertisingIdService(self.Get());
    if (!service) co_return;
    std::exception_ptr failure;
    try {
        const std::string id = co_await service->Get();
        // An all-zero id is not worth copying, so this press asks for permission instead and then
        // refreshes both labels. Any other id goes to the clipboard.
        if (id == ZeroAdvertisingId) {
            co_await service->RequestAuthorization();
            co_await RefreshIdfa(self);
            if (DebugScreen* after = self.Get()) after->DisplayMessage("IDFA status updated");
        } else {
            const std::string again = co_await service->Get();
            // The clipboard is written inside this check, so a screen closed during the wait
            // leaves the clipboard untouched.
            if (DebugScreen* after = self.Get()) {
                engine::Clipboard::SetText(again);
                after->DisplayMessage("Copied to clipboard");
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) LogStepFailure("the advertising id button", failure);
}

void DebugScreen::DisplayMessage(const std::string& message) {
    engine::Text* info = infoText.Get();
    if (!info) return;
    info->SetText(message);
    // The message object is switched off after each message, so setting the text alone would not
    // make it visible again.
    info->sceneObject()->SetActive(true);
    // Without this the older timer would hide the newer message early. With messages at 0.0 and
    // 0.6 seconds, the first timer would end the second message at 1.0; restarted, it stays until
    // 1.6.
    StopRoutine(messageRoutine);
    messageRoutine = StartRoutine(HideMessageLater());
}

engine::Routine DebugScreen::HideMessageLater() {
    co_await engine::WaitForSeconds{MessageSeconds};
    // The text is looked up again after the wait, since it may have been destroyed in that second.
    if (engine::Text* info = infoText.Get()) info->sceneObject()->SetActive(false);
}

}  // namespace bfn
