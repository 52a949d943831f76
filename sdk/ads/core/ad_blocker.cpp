/*
 * Switches a full-screen button on while an ad opens and off once the ad was shown, and reports
 * presses on it. DefaultAdBlocker listens to the ad manager's two show events and reaches the
 * scene's blocker through the static instance, so either can exist without the other.
 */
#include "sdk/ads/core/ad_blocker.h"

#include <exception>

#include "engine/scene/scene_object.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/ad_manager_interface.h"
#include "sdk/ads/core/analytic_events.h"
#include "sdk/ads/core/analytics_helper.h"
#include "sdk/ads/core/proxy.h"
#include "sdk/analytics/pipeline/analytics_interface.h"

namespace bfn {

void AdBlocker::Awake() {
    _instance = this;
    ListenToButton();
}

void AdBlocker::ListenToButton() {
    // Reached from Awake, Start and EnableAdBlocker; the test of clicked keeps a second handler
    // from being added, which would send two events for one press.
    if (!clicked && button) clicked = button->onClick.Add([this] { OnButtonClicked(); });
}

void AdBlocker::OnDestroy() {
    // A newer blocker may have taken the slot, and then it must stay.
    if (_instance.Get() == this) _instance = nullptr;
}

void AdBlocker::EnableAdBlocker() {
    ListenToButton();
    if (button) button->sceneObject()->SetActive(true);
}

void AdBlocker::DisableAdBlocker() {
    if (button) button->sceneObject()->SetActive(false);
}

void AdBlocker::OnButtonClicked() {
    const auto& proxy = AdManager::StaticProxy();
    if (!proxy) return;
    if (const std::shared_ptr<IAnalytics> analytics = proxy->Analytics())
        AnalyticsExtensions::SendAdEvent(*analytics, AnalyticEvents::AdBlockerClick, nullptr);
}

DefaultAdBlocker::DefaultAdBlocker(IAdManager& adManager) {
    willBeShown = adManager.AdWillBeShown.Add([this](const AdWillBeShownEventArgs&) { Enable(); });
    wasShown = adManager.AdWasShown.Add([this](const AdWasShownEventArgs&) { Disable(); });
}

void DefaultAdBlocker::Enable() {
    try {
        if (AdBlocker* blocker = AdBlocker::Instance()) blocker->EnableAdBlocker();
    } catch (...) {
        // No blocker, or one half gone: the show goes on without it.
    }
}

void DefaultAdBlocker::Disable() {
    try {
        if (AdBlocker* blocker = AdBlocker::Instance()) blocker->DisableAdBlocker();
    } catch (...) {
    }
}

}  // namespace bfn
