#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "sdk/analytics/attribution/adjust_api.h"
#include "sdk/analytics/attribution/adjust_remote_config.h"
#include "sdk/analytics/attribution/attribution_manager.h"
#include "sdk/analytics/pipeline/analytics_event.h"
#include "sdk/analytics/pipeline/analytics_handlers.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/deep_links/deep_links.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/notifications/push_notifications_composer.h"

namespace bfn {

// Attribution through Adjust (the back-end in AdjustApi). It is three things
// at once: the attribution manager the host hands out, the resolver of the
// deep-links service's short links, and a "Global" analytics sink that
// reports ad revenue and the events the remote token map names. Main thread
// only; the back-end's callbacks arrive there too.
class AdjustAttributionManager final : public IAttributionManager,
                                       public IDeepLinksResolver,
                                       public IAnalyticsSink,
                                       public std::enable_shared_from_this<AdjustAttributionManager> {
public:
    static constexpr const char* SetupHint =
        "Please go to `Edit -> ProjectSettings -> Brightfen -> Host -> Adjust` and configure settings";

    // Made with std::make_shared: the service's attribution callback reaches
    // the manager through a weak reference, and is dropped once it is gone.
    // Push notifications may be missing: no token is handed on then.
    // Throws std::invalid_argument without app information or either source.
    AdjustAttributionManager(ILoggerFactory& loggerFactory, std::shared_ptr<IAppInfoProvider> appInfoProvider,
                             std::shared_ptr<IPushNotifications> pushNotifications,
                             std::shared_ptr<IDataSource<AdjustRemoteConfig>> remoteConfigDataSource,
                             std::shared_ptr<IMutableDataSource<AttributionData>> attributionDataSource);

    // Without the build's settings asset or its app token, warns and leaves
    // the service unstarted; the next call tries again.
    void Initialize() override;
    bool IsInitialized() const { return _isInitialized; }

    engine::NewSubscription AddAttributionChangedHandler(AttributionChangedHandler handler) override {
        return _attributionChanged.Add(std::move(handler));
    }
    void RemoveAttributionChangedHandler(engine::EventToken token) override { _attributionChanged.Remove(token); }
    std::shared_ptr<const AttributionData> Attribution() override;
    engine::Task<std::string> GetId() override { return _adid.GetTask(); }

    // The link the service resolves it to. Unstarted, the link as given at
    // once; started, the link as given when the service stays silent for
    // ResolveDeepLinkTimeoutMilliseconds of real time. The first answer wins.
    engine::Task<std::string> ResolveDeepLink(std::string url) override;

    // Ad revenue for the three impression events, then the event itself
    // when the remote token map has a token for its name.
    void SendEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) override;

    // The back-end's attribution callback: stores and announces a new
    // network or campaign; anything else changes nothing.
    void OnAttributionChanged(const AdjustAttribution& attribution);

private:
    void SendAdRevenue(const AnalyticsEvent& analyticsEvent, const char* placement);
    void SendRegularEvent(const AnalyticsEvent& analyticsEvent);
    void Warn(const std::string& message) const;

    static engine::Task<> AnswerAfterTimeout(engine::TaskCompletionSource<std::string> resolved, std::string url,
                                             engine::CancellationToken cancellation);

    std::shared_ptr<IAppInfoProvider> _appInfoProvider;
    std::shared_ptr<IPushNotifications> _pushNotifications;
    std::shared_ptr<IDataSource<AdjustRemoteConfig>> _remoteConfigDataSource;
    std::shared_ptr<IMutableDataSource<AttributionData>> _attributionDataSource;
    std::shared_ptr<ILogger<AdjustAttributionManager>> _logger;
    engine::TaskCompletionSource<std::string> _adid;
    bool _isInitialized = false;
    engine::Event<const std::shared_ptr<const AttributionData>&> _attributionChanged;

    static constexpr std::array<const char*, 5> _dataFields = {"screen_name", "argument_type", "argument_value",
                                                               "game_type", "subgame"};
};

}  // namespace bfn
