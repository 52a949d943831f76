/*
 * Decides when the start-up popups are due and runs them. The consent popup and the two
 * notification popups join the base class's trigger rule with a live condition of their own, while
 * the review popup keeps the base rule alone. Show returns a task that ends once the form, prompt
 * or plug-in has answered, and whatever follows from the answer happens inside that task. The
 * constructors refuse missing collaborators, so the later methods use them without null checks.
 */
#include "sdk/engagement/notifications/startup_popups.h"

#include <stdexcept>
#include <utility>

#include "engine/tasks/task_completion_source.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/engagement/notifications/popups_data.h"

namespace bfn {

namespace {

template <typename T>
std::shared_ptr<ILogger<>> PopupLogger(ILoggerFactory& loggerFactory) {
    return loggerFactory.GetLogger<T>(LogTags{LoggingConstants::SdkTag, PopupsConstants::LogTag});
}

// Passes a collaborator through or throws std::invalid_argument, with what completing the message.
// The result refers to the argument, so it must be copied while that argument lives; the
// constructors below do so in their member initialisers.
template <typename T>
const std::shared_ptr<T>& Required(const std::shared_ptr<T>& value, const char* what) {
    if (!value) throw std::invalid_argument(std::string("A start-up popup needs ") + what);
    return value;
}

}  // namespace

// triggerConfigSource goes to the base without a check here. The others are checked in the order
// the fields are declared, so with several missing the exception names the first.
GoogleCmpPopup::GoogleCmpPopup(std::shared_ptr<IDataSource<PopupTriggerConfig>> triggerConfigSource,
                               ILoggerFactory& loggerFactory, std::shared_ptr<IAnalytics> analytics,
                               std::shared_ptr<IDataRegulationsInfoProvider> dataRegulations,
                               std::shared_ptr<IGoogleCmpManager> googleCmpManager)
    : LoggedPopup(std::move(triggerConfigSource), PopupLogger<GoogleCmpPopup>(loggerFactory)),
      _analytics(Required(analytics, "analytics")),
      _dataRegulations(Required(dataRegulations, "the data regulations")),
      _googleCmpManager(Required(googleCmpManager, "the consent manager")) {}

bool GoogleCmpPopup::ShouldIncrementAppStartCount(std::int32_t appStartCount) {
    // The base rule is asked first, and where it refuses, the consent manager is not consulted.
    // Starts made while no consent is required leave the count as it is.
    return Popup::ShouldIncrementAppStartCount(appStartCount) && _googleCmpManager->ConsentRequired();
}

bool GoogleCmpPopup::ShouldShow(const TriggerCondition& condition) {
    // A failed validation ends the check before the trigger rule or the consent state is read.
    if (!_googleCmpManager->ValidateIntegration()) return false;
    if (!Popup::ShouldShow(condition)) return false;
    const bool required = _googleCmpManager->ConsentRequired();
    Info(std::string("ConsentRequired: ") + (required ? "True" : "False"));
    return required;
}

// source is taken by value so that the coroutine owns it and can still log it after the wait.
engine::Task<> GoogleCmpPopup::Show(std::string source) {
    Info("GoogleCmpPopup.Show(" + source + ")");
    // Sent before the form opens, so a view is reported even when the form ends without consent.
    _analytics->SendGdprViewEvent(AnalyticsType);
    co_await _googleCmpManager->ShowPopup();
    // Read after the wait; an earlier read would give the state from before the form.
    const bool consent = _googleCmpManager->HasConsent();
    Info("GoogleCmpPopup.Show(" + source + ") Consent: " + (consent ? "True" : "False"));
    // Both answers are recorded in the data regulations, but acceptance alone sends a consent
    // event. Where the manager has no consent string, the event carries an empty one.
    if (consent) {
        _dataRegulations->AcceptGdprConsent();
        _analytics->SendGoogleCmpGdprConsentEvent(AnalyticsType, _googleCmpManager->TransparencyConsentString().value_or(""));
    } else {
        _dataRegulations->DenyGdprConsent();
    }
}

PushNotificationsPopup::PushNotificationsPopup(std::shared_ptr<IDataSource<PopupTriggerConfig>> triggerConfigSource,
                                               ILoggerFactory& loggerFactory,
                                               std::shared_ptr<IDataSource<PushNotificationsPopupConfig>> popupConfigSource,
                                               std::shared_ptr<IPushNotifications> pushNotifications)
    : LoggedPopup(std::move(triggerConfigSource), PopupLogger<PushNotificationsPopup>(loggerFactory)),
      _popupConfigSource(Required(popupConfigSource, "its configuration")),
      _pushNotifications(Required(pushNotifications, "the push notifications")) {}

bool PushNotificationsPopup::ShouldShow(const TriggerCondition& condition) {
    if (!Popup::ShouldShow(condition)) return false;
    const PermissionStatus status = _pushNotifications->PermissionStatus();
    Info(std::string("PermissionStatus: ") + PermissionStatusName(status) + " should be in [NotDetermined, Provisional]");
    // Denied is left to PushNotificationsRetryPopup, so no single status lets both popups through.
    return status == PermissionStatus::NotDetermined || status == PermissionStatus::Provisional;
}

engine::Task<> PushNotificationsPopup::Show(std::string /*source*/) {
    const auto config = _popupConfigSource->Load().Result;
    if (config && config->IsExplainerPopupEnabled()) {
        const bool goOn = co_await ShowExplainerPopup();
        // A no to the explainer ends the task here, and the system's request is not made.
        if (!goOn) co_return;
    }
    (void)co_await _pushNotifications->AskForPermissionsAsync();
}

PushNotificationsRetryPopup::PushNotificationsRetryPopup(
    std::shared_ptr<IDataSource<PopupTriggerConfig>> triggerConfigSource, ILoggerFactory& loggerFactory,
    std::shared_ptr<IPushNotifications> pushNotifications, std::shared_ptr<ILocalizationHelper> localizationHelper,
    std::shared_ptr<INativePopup> nativePopup)
    : LoggedPopup(std::move(triggerConfigSource), PopupLogger<PushNotificationsRetryPopup>(loggerFactory)),
      _pushNotifications(Required(pushNotifications, "the push notifications")),
      _localizationHelper(Required(localizationHelper, "the localisation helper")),
      _nativePopup(Required(nativePopup, "the native popup")) {}

bool PushNotificationsRetryPopup::ShouldShow(const TriggerCondition& condition) {
    if (!Popup::ShouldShow(condition)) return false;
    const PermissionStatus status = _pushNotifications->PermissionStatus();
    Info(std::string("PermissionStatus: ") + PermissionStatusName(status) + " should be in [Denied]");
    return status == PermissionStatus::Denied;
}

engine::Task<> PushNotificationsRetryPopup::Show(std::string /*source*/) {
    const auto text = [this](const char* key, const char* fallback) {
        return _localizationHelper->GetLocalizedString(key, "", false, std::string(fallback));
    };
    const std::string title = text(TitleKey, DefaultTitle);
    const std::string body = text(BodyKey, DefaultBody);
    const std::string yes = text(YesKey, DefaultYes);
    const std::string no = text(NoKey, DefaultNo);
    const bool confirmed = co_await _nativePopup->ShowPopup(title, body, yes, no);
    // A no ends the task with nothing changed. After a yes the task does not wait for what the
    // player does in the settings.
    if (confirmed) _pushNotifications->OpenNativeNotificationSettings();
}

RateUsPopup::RateUsPopup(std::shared_ptr<IDataSource<PopupTriggerConfig>> triggerConfigSource,
                         ILoggerFactory& loggerFactory, std::shared_ptr<INativeReviewPlugin> reviewPlugin)
    : LoggedPopup(std::move(triggerConfigSource), PopupLogger<RateUsPopup>(loggerFactory)),
      _reviewPlugin(Required(reviewPlugin, "the review plug-in")) {}

// Not a coroutine: it starts the request and returns a task that stays pending until the plug-in
// calls back.
engine::Task<> RateUsPopup::Show(std::string /*source*/) {
    Info("Native Review is requested");
    engine::TaskCompletionSource<> completed;
    // The callback holds its own copies of the completion source and the logger, so it can run
    // after this function has returned and needs nothing from the popup itself.
    _reviewPlugin->RequestReview([completed, logger = SharedLogger()]() mutable {
        if (const auto* info = logger->Info()) info->Log("Native Review is completed");
        completed.TrySetResult();
    });
    return completed.GetTask();
}

}  // namespace bfn
