/*
 * Keeps the composers of the SDK modules in two places at once: a typed slot for each, read
 * through the accessors, and one table, the form in which Host takes them. Register writes both in
 * one step, so a slot and its table row come from the same pointer. The accessors and the getters
 * only read, so the interface can be handed to code that must look up composers without changing
 * them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host_bridge/game_server/game_server_composer.h"
#include "host_bridge/host/host.h"
#include "host_bridge/host/host_composer_table.h"
#include "host_bridge/host/remote_config_data_source_composer.h"
#include "sdk/ads/advertising_id/advertising_id_composer.h"
#include "sdk/ads/core/ads_composer.h"
#include "sdk/analytics/attribution/attribution_composer.h"
#include "sdk/analytics/crash_reporting/crashlytics_composer.h"
#include "sdk/analytics/pipeline/session_composer.h"
#include "sdk/analytics/sinks/analytics_composer.h"
#include "sdk/analytics/telemetry/telemetry_composer.h"
#include "sdk/core/app_info/app_info_composer.h"
#include "sdk/core/deep_links/deep_links_composer.h"
#include "sdk/core/lifecycle/app_lifecycle_composer.h"
#include "sdk/core/remote_config/remote_config_composer.h"
#include "sdk/core/utilities/utilities_composer.h"
#include "sdk/engagement/flow/i2loc_composer.h"
#include "sdk/engagement/haptics_consent_support/google_cmp_composer.h"
#include "sdk/engagement/haptics_consent_support/haptic_feedback_composer.h"
#include "sdk/engagement/haptics_consent_support/zendesk_composer.h"
#include "sdk/engagement/notifications/native_popup_composer.h"
#include "sdk/engagement/notifications/popups_composer.h"
#include "sdk/engagement/notifications/push_notifications_composer.h"
#include "sdk/liveops/core/live_ops_composer.h"

namespace lexiburst {

// What the builder made, for reading only; none before Build.
class IBuilder {
public:
    // Lets a builder be destroyed through a pointer to this interface with the derived destructor
    // still running, which releases its composers.
    virtual ~IBuilder() = default;
    // This and the accessors below return a reference to the builder's own slot, so a call costs
    // no reference count. The reference is good only while the builder lives; copy the shared
    // pointer to keep a composer longer.
    virtual const std::shared_ptr<bfn::GoogleCmpComposer>& GoogleCmpComposer() const = 0;
    virtual const std::shared_ptr<bfn::NativePopupComposer>& NativePopupComposer() const = 0;
    virtual const std::shared_ptr<bfn::AppLifecycleComposer>& AppLifecycleComposer() const = 0;
    virtual const std::shared_ptr<bfn::AdvertisingIdComposer>& AdvertisingIdComposer() const = 0;
    virtual const std::shared_ptr<bfn::UtilitiesComposer>& UtilitiesComposer() const = 0;
    virtual const std::shared_ptr<bfn::HapticFeedbackComposer>& HapticFeedbackComposer() const = 0;
    virtual const std::shared_ptr<bfn::RemoteConfigComposer>& RemoteConfigComposer() const = 0;
    virtual const std::shared_ptr<bfn::I2LocComposer>& I2LocComposer() const = 0;
    // The method bears the name of its type, so inside the class the bare name would mean the
    // method. That is why the type is written with its namespace even though this code is already
    // in it.
    virtual const std::shared_ptr<lexiburst::RemoteConfigDataSourceComposer>& RemoteConfigDataSourceComposer() const = 0;
    virtual const std::shared_ptr<bfn::AppInfoComposer>& AppInfoComposer() const = 0;
    virtual const std::shared_ptr<bfn::LiveOpsComposer>& LiveOpsComposer() const = 0;
    virtual const std::shared_ptr<bfn::AnalyticsComposer>& AnalyticsComposer() const = 0;
    virtual const std::shared_ptr<bfn::CrashlyticsComposer>& CrashlyticsComposer() const = 0;
    virtual const std::shared_ptr<bfn::ZendeskComposer>& ZendeskComposer() const = 0;
    virtual const std::shared_ptr<bfn::SessionComposer>& SessionComposer() const = 0;
    virtual const std::shared_ptr<bfn::PushNotificationsComposer>& PushNotificationsComposer() const = 0;
    virtual const std::shared_ptr<bfn::DeepLinksComposer>& DeepLinksComposer() const = 0;
    virtual const std::shared_ptr<bfn::AdsComposer>& AdsComposer() const = 0;
    virtual const std::shared_ptr<bfn::PopupsComposer>& PopupsComposer() const = 0;
    virtual const std::shared_ptr<bfn::AttributionComposer>& AttributionComposer() const = 0;
    virtual const std::shared_ptr<bfn::TelemetryComposer>& TelemetryComposer() const = 0;
    virtual const std::shared_ptr<lexiburst::GameServerComposer>& GameServerComposer() const = 0;
};

// Makes one composer per SDK module, each from the services of the ones made
// before it, in the one order the host initialises them in, and the host
// over them. Build once.
class Builder final : public IBuilder {
public:
    // Must come before Build: the manufacturers whose devices may vibrate.
    Builder& WithHapticFeedbackComposer(std::vector<std::string> validManufacturers);
    // Throws what a composer's constructor throws.
    std::shared_ptr<Host> Build();

    // A reference to the builder's own table. Host takes its table by value, so passing this one
    // on gives the host its own copy and leaves the builder's in place.
    const HostComposerTable& Composers() const { return _composers; }
    // Empty in a new builder, until the list has been given.
    const std::vector<std::string>& ValidManufacturers() const { return _validManufacturers; }

    // Each override hands out its slot as it stands, with no creation on demand: asking for a
    // composer that has not been registered gives a null pointer, not an exception.
    const std::shared_ptr<bfn::GoogleCmpComposer>& GoogleCmpComposer() const override { return _googleCmp; }
    const std::shared_ptr<bfn::NativePopupComposer>& NativePopupComposer() const override { return _nativePopup; }
    const std::shared_ptr<bfn::AppLifecycleComposer>& AppLifecycleComposer() const override { return _appLifecycle; }
    const std::shared_ptr<bfn::AdvertisingIdComposer>& AdvertisingIdComposer() const override { return _advertisingId; }
    const std::shared_ptr<bfn::UtilitiesComposer>& UtilitiesComposer() const override { return _utilities; }
    const std::shared_ptr<bfn::HapticFeedbackComposer>& HapticFeedbackComposer() const override { return _hapticFeedback; }
    const std::shared_ptr<bfn::RemoteConfigComposer>& RemoteConfigComposer() const override { return _remoteConfig; }
    const std::shared_ptr<bfn::I2LocComposer>& I2LocComposer() const override { return _i2Loc; }
    // The return type is qualified for the same reason as in the interface: the unqualified name
    // finds this method first.
    const std::shared_ptr<lexiburst::RemoteConfigDataSourceComposer>& RemoteConfigDataSourceComposer() const override {
        return _remoteConfigDataSource;
    }
    const std::shared_ptr<bfn::AppInfoComposer>& AppInfoComposer() const override { return _appInfo; }
    const std::shared_ptr<bfn::LiveOpsComposer>& LiveOpsComposer() const override { return _liveOps; }
    const std::shared_ptr<bfn::AnalyticsComposer>& AnalyticsComposer() const override { return _analytics; }
    const std::shared_ptr<bfn::CrashlyticsComposer>& CrashlyticsComposer() const override { return _crashlytics; }
    const std::shared_ptr<bfn::ZendeskComposer>& ZendeskComposer() const override { return _zendesk; }
    const std::shared_ptr<bfn::SessionComposer>& SessionComposer() const override { return _session; }
    const std::shared_ptr<bfn::PushNotificationsComposer>& PushNotificationsComposer() const override {
        return _pushNotifications;
    }
    const std::shared_ptr<bfn::DeepLinksComposer>& DeepLinksComposer() const override { return _deepLinks; }
    const std::shared_ptr<bfn::AdsComposer>& AdsComposer() const override { return _ads; }
    const std::shared_ptr<bfn::PopupsComposer>& PopupsComposer() const override { return _popups; }
    const std::shared_ptr<bfn::AttributionComposer>& AttributionComposer() const override { return _attribution; }
    const std::shared_ptr<bfn::TelemetryComposer>& TelemetryComposer() const override { return _telemetry; }
    const std::shared_ptr<lexiburst::GameServerComposer>& GameServerComposer() const override { return _gameServer; }

private:
    // Stores a new composer in its slot and adds it to the table. T is deduced from both arguments
    // and they must agree exactly, so a shared pointer to a derived class does not compile without
    // a conversion. For example, with _ads and a shared_ptr<bfn::AdsComposer>, T is
    // bfn::AdsComposer, the very type Host's constructor asks the table for.
    template <typename T>
    const std::shared_ptr<T>& Register(std::shared_ptr<T>& slot, std::shared_ptr<T> composer) {
        // The slot is filled first because the move leaves the parameter null; from here on only
        // the slot may be read.
        slot = std::move(composer);
        // T is spelled out so that the row is added under the slot's type, whatever Add would
        // deduce by itself.
        _composers.Add<T>(slot);
        // Returning the slot lets the caller use the composer at once. A reference to the
        // parameter would dangle after the return.
        return slot;
    }

    // Members are destroyed in reverse order of declaration, so the typed slots below let go of
    // their composers before this table is destroyed.
    HostComposerTable _composers;
    // Held from the call that supplies it, because the haptics composer is not made until Build.
    std::vector<std::string> _validManufacturers;

    // One slot for each accessor, null until Register fills it. Host's constructor asks the table
    // for these same twenty-two types and throws when one has no row, so a slot that is set
    // directly, without Register, would leave the builder looking complete while the host could
    // not be made.
    std::shared_ptr<bfn::GoogleCmpComposer> _googleCmp;
    std::shared_ptr<bfn::NativePopupComposer> _nativePopup;
    std::shared_ptr<bfn::AppLifecycleComposer> _appLifecycle;
    std::shared_ptr<bfn::AdvertisingIdComposer> _advertisingId;
    std::shared_ptr<bfn::UtilitiesComposer> _utilities;
    std::shared_ptr<bfn::HapticFeedbackComposer> _hapticFeedback;
    std::shared_ptr<bfn::RemoteConfigComposer> _remoteConfig;
    std::shared_ptr<bfn::I2LocComposer> _i2Loc;
    std::shared_ptr<lexiburst::RemoteConfigDataSourceComposer> _remoteConfigDataSource;
    std::shared_ptr<bfn::AppInfoComposer> _appInfo;
    std::shared_ptr<bfn::LiveOpsComposer> _liveOps;
    std::shared_ptr<bfn::AnalyticsComposer> _analytics;
    std::shared_ptr<bfn::CrashlyticsComposer> _crashlytics;
    std::shared_ptr<bfn::ZendeskComposer> _zendesk;
    std::shared_ptr<bfn::SessionComposer> _session;
    std::shared_ptr<bfn::PushNotificationsComposer> _pushNotifications;
    std::shared_ptr<bfn::DeepLinksComposer> _deepLinks;
    std::shared_ptr<bfn::AdsComposer> _ads;
    std::shared_ptr<bfn::PopupsComposer> _popups;
    std::shared_ptr<bfn::AttributionComposer> _attribution;
    std::shared_ptr<bfn::TelemetryComposer> _telemetry;
    // Declared last, so it is the first slot released when the builder is destroyed.
    std::shared_ptr<lexiburst::GameServerComposer> _gameServer;
};

}  // namespace lexiburst
