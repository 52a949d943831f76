/*
 * Declares the start-up popups and the logging base they share. LoggedPopup sits between Popup and
 * the concrete classes: it hands the trigger configuration up and keeps the logger for its
 * subclasses. A concrete popup adds its name, a ShouldShow of its own where the trigger rule is
 * not enough, and a Show that returns a task. Collaborators are held by shared pointer, so they
 * live at least as long as the popup that uses them.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/core/app_info/data_regulations_info_provider.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/haptics_consent_support/google_cmp_manager.h"
#include "sdk/engagement/notifications/localization_helper.h"
#include "sdk/engagement/notifications/native_popup.h"
#include "sdk/engagement/notifications/popup.h"
#include "sdk/engagement/notifications/push_notifications.h"
#include "sdk/engagement/notifications/push_notifications_popup_config.h"
#include "sdk/engagement/review/native_review_plugin.h"

namespace bfn {

// What the popups return from Name(). As constants they can be compared against without making a
// popup.
struct StartupPopupNames {
    static constexpr const char* GoogleCmp = "Google_CMP";
    static constexpr const char* AllowNotifications = "Allow_Notifications";
    static constexpr const char* PushNotificationsRetryOptIn = "PushNotifications_Retry_OptIn";
    static constexpr const char* RateUs = "Rate_Us";
};

// A popup with its own logger, tagged as the popups module.
class LoggedPopup : public Popup {
public:
    // logger must not be null, since Logger() and Info() dereference it unchecked.
    LoggedPopup(std::shared_ptr<IDataSource<PopupTriggerConfig>> triggerConfigSource, std::shared_ptr<ILogger<>> logger)
        : Popup(std::move(triggerConfigSource)), _logger(std::move(logger)) {}
    const ILogger<>& Logger() const override { return *_logger; }

protected:
    // A null from the logger's Info() drops the line. The caller has built the text by then, so
    // that cost is paid either way.
    void Info(const std::string& line) const {
        if (const auto* info = _logger->Info()) info->Log(line);
    }
    // For callbacks that may outlive the popup: a copy of the pointer keeps the logger alive, as
    // in RateUsPopup::Show.
    const std::shared_ptr<ILogger<>>& SharedLogger() const { return _logger; }

private:
    std::shared_ptr<ILogger<>> _logger;
};

// The consent form, while the integration validates and consent is required.
class GoogleCmpPopup final : public LoggedPopup {
public:
    // Goes with both the view event and the consent event, which ties the two together in
    // analytics.
    static constexpr const char* AnalyticsType = "google_cmp_popup";

    GoogleCmpPopup(std::shared_ptr<IDataSource<PopupTriggerConfig>> triggerConfigSource, ILoggerFactory& loggerFactory,
                   std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IDataRegulationsInfoProvider> dataRegulations,
                   std::shared_ptr<IGoogleCmpManager> googleCmpManager);

    std::string Name() const override { return StartupPopupNames::GoogleCmp; }
    // Narrows the base rule: a start counts only while consent is required.
    bool ShouldIncrementAppStartCount(std::int32_t appStartCount) override;
    // Asks in turn for a valid integration, the trigger rule and the consent requirement; the
    // first no settles it.
    bool ShouldShow(const TriggerCondition& condition) override;
    engine::Task<> Show(std::string source) override;

private:
    std::shared_ptr<IAnalytics> _analytics;
    // Show records the player's answer here, whether accepted or denied.
    std::shared_ptr<IDataRegulationsInfoProvider> _dataRegulations;
    // Asked afresh at each decision; the popup keeps no consent state of its own.
    std::shared_ptr<IGoogleCmpManager> _googleCmpManager;
};

// The system's notification permission, asked while it is undecided.
class PushNotificationsPopup : public LoggedPopup {
public:
    PushNotificationsPopup(std::shared_ptr<IDataSource<PopupTriggerConfig>> triggerConfigSource,
                           ILoggerFactory& loggerFactory,
                           std::shared_ptr<IDataSource<PushNotificationsPopupConfig>> popupConfigSource,
                           std::shared_ptr<IPushNotifications> pushNotifications);

    std::string Name() const override { return StartupPopupNames::AllowNotifications; }
    // True for NotDetermined and Provisional, once the trigger rule has agreed.
    bool ShouldShow(const TriggerCondition& condition) override;
    // Without its record the explainer is off.
    engine::Task<> Show(std::string source) override;

protected:
    // Whether to go on to the system's request; here at once yes.
    virtual engine::Task<bool> ShowExplainerPopup() { return engine::Task<bool>::FromResult(true); }

private:
    // Read in Show and not at construction, so a record that arrives in between still counts.
    std::shared_ptr<IDataSource<PushNotificationsPopupConfig>> _popupConfigSource;
    std::shared_ptr<IPushNotifications> _pushNotifications;
};

// For a player who denied notifications: a way to the system settings.
class PushNotificationsRetryPopup final : public LoggedPopup {
public:
    // Localisation keys, matched one to one by the Default texts below, which Show passes along as
    // fallbacks.
    static constexpr const char* TitleKey = "Native/PushRetryOptIn_title";
    static constexpr const char* BodyKey = "Native/PushRetryOptIn_body";
    static constexpr const char* YesKey = "Native/PushRetryOptIn_yes";
    static constexpr const char* NoKey = "Native/PushRetryOptIn_no";
    static constexpr const char* DefaultTitle = "Notifications not Available";
    static constexpr const char* DefaultBody =
        "You have previously denied Notifications. Please go to settings to enable.";
    static constexpr const char* DefaultYes = "Settings";
    static constexpr const char* DefaultNo = "Cancel";

    PushNotificationsRetryPopup(std::shared_ptr<IDataSource<PopupTriggerConfig>> triggerConfigSource,
                                ILoggerFactory& loggerFactory, std::shared_ptr<IPushNotifications> pushNotifications,
                                std::shared_ptr<ILocalizationHelper> localizationHelper,
                                std::shared_ptr<INativePopup> nativePopup);

    std::string Name() const override { return StartupPopupNames::PushNotificationsRetryOptIn; }
    // True for Denied alone, a status that PushNotificationsPopup turns down.
    bool ShouldShow(const TriggerCondition& condition) override;
    // Waits for the answer to the native popup; a yes opens the system's notification settings.
    engine::Task<> Show(std::string source) override;

private:
    std::shared_ptr<IPushNotifications> _pushNotifications;
    std::shared_ptr<ILocalizationHelper> _localizationHelper;
    std::shared_ptr<INativePopup> _nativePopup;
};

// The system's in-app review; done when the plug-in reports its end.
class RateUsPopup final : public LoggedPopup {
public:
    RateUsPopup(std::shared_ptr<IDataSource<PopupTriggerConfig>> triggerConfigSource, ILoggerFactory& loggerFactory,
                std::shared_ptr<INativeReviewPlugin> reviewPlugin);

    // ShouldShow is not overridden, so the base trigger rule alone decides when a review is
    // requested.
    std::string Name() const override { return StartupPopupNames::RateUs; }
    // The task tells that the plug-in has finished, not whether the player left a review: the
    // callback receives no result.
    engine::Task<> Show(std::string source) override;

private:
    std::shared_ptr<INativeReviewPlugin> _reviewPlugin;
};

}  // namespace bfn
