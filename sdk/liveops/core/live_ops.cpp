/*
 * Builds the live-ops services and routes the host's calls to them. The longest constructor
 * creates everything in order of dependence and registers it in a service locator, from which the
 * module installers at its end draw what they need. The distributor lists are shared by pointer,
 * so handlers made early still reach what the modules append later. Afterwards Init goes to the
 * init handler, Trigger to the triggers facade, and app links from creatives are raised again as
 * this object's own event.
 */
#include "sdk/liveops/core/live_ops.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/text/date_time.h"
#include "sdk/liveops/core/http_client_builder.h"
#include "sdk/liveops/core/init_request_handler.h"
#include "sdk/liveops/core/init_response_distributor.h"
#include "sdk/liveops/core/live_ops_config.h"
#include "sdk/liveops/core/live_ops_logging.h"
#include "sdk/liveops/core/live_ops_time.h"
#include "sdk/liveops/core/platform_blocker_request_handler.h"
#include "sdk/liveops/core/request_builder.h"
#include "sdk/liveops/core/response_distributor.h"
#include "sdk/liveops/core/server_access_monitor.h"
#include "sdk/liveops/core/trigger_request_handler.h"
#include "sdk/liveops/creatives/creative.h"
#include "sdk/liveops/creatives/creative_distributors.h"
#include "sdk/liveops/creatives/creative_module.h"
#include "sdk/liveops/creatives/piggy_bank.h"
#include "sdk/liveops/creatives/sequential_offers.h"
#include "sdk/liveops/files/live_ops_file.h"
#include "sdk/liveops/popup/layout_interactivity.h"
#include "sdk/liveops/popup/picture_creative_model_processor.h"
#include "sdk/liveops/creatives/lasting_creative_module.h"
#include "sdk/liveops/files/live_ops_queued_downloader_installer.h"
#include "sdk/liveops/modules/chests/open_chest_module.h"
#include "sdk/liveops/modules/events/events_module.h"
#include "sdk/liveops/modules/shop/shop_module.h"

namespace bfn::liveops {

// Gives the local offset from UTC as hours, minutes and seconds, with a sign only when negative.
// 19800 seconds gives "05:30:00" and -12600 gives "-03:30:00".
std::string UtcOffsetText() {
    const engine::DateTime utc = engine::DateTime::UtcNow();
    const std::int64_t seconds =
        std::chrono::duration_cast<std::chrono::seconds>(utc.ToLocalTime() - utc).count();
    // The sign is printed apart from the digits: dividing a negative count would put a minus into
    // each part, and -1800 would lose it from the hours, where it now gives "-00:30:00".
    const std::int64_t magnitude = std::llabs(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", seconds < 0 ? "-" : "",
                  static_cast<long long>(magnitude / 3600), static_cast<long long>(magnitude / 60 % 60),
                  static_cast<long long>(magnitude % 60));
    return text;
}

// Here the process delegate comes before the prefab factory; the other constructors take them the
// other way round. The nulls select the built-in connection and triggers facade.
LiveOps::LiveOps(std::string installId, std::shared_ptr<ILiveOpsProxy> liveOpsProxy,
                 std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate,
                 std::shared_ptr<ICreativeInstantiatePrefabFactory> instantiatePrefabFactory)
    : LiveOps(std::move(installId), std::move(liveOpsProxy), std::move(instantiatePrefabFactory),
              std::move(liveOpsProcessDelegate), nullptr, nullptr, nullptr) {}

// Leaves only the triggers facade to the built-in one. The connection and the downloader may still
// be null.
LiveOps::LiveOps(std::string installId, std::shared_ptr<ILiveOpsProxy> liveOpsProxy,
                 std::shared_ptr<ICreativeInstantiatePrefabFactory> instantiatePrefabFactory,
                 std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate,
                 std::shared_ptr<IHttpConnection> httpConnection, std::shared_ptr<ILiveOpsFileDownloader> fileDownloader)
    : LiveOps(std::move(installId), std::move(liveOpsProxy), std::move(instantiatePrefabFactory),
              std::move(liveOpsProcessDelegate), std::move(httpConnection), std::move(fileDownloader), nullptr) {}

// The other constructors end here. The order of the steps matters: a service has to be registered
// before an installer asks for it, and the shared lists keep the order in which they are filled.
LiveOps::LiveOps(std::string installId, std::shared_ptr<ILiveOpsProxy> liveOpsProxy,
                 std::shared_ptr<ICreativeInstantiatePrefabFactory> instantiatePrefabFactory,
                 std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate,
                 std::shared_ptr<IHttpConnection> httpConnection, std::shared_ptr<ILiveOpsFileDownloader> fileDownloader,
                 std::shared_ptr<ITriggersFacade> givenTriggersFacade)
    : liveFileDownloader(std::move(fileDownloader)) {
    // 1-2: the logging service's factory, shared by every module.
    const std::shared_ptr<ILoggerFactory> loggerFactory = LoggerFactory::Default();
    serviceLocator = std::make_shared<liveops::ServiceLocator>(*loggerFactory);
    logger = LiveOpsLoggerFactoryExtensions::GetLiveOpsLogger(*loggerFactory);
    serviceLocator->RegisterService<ILoggerFactory>(loggerFactory);

    // 3-4: the host's side of popups.
    serviceLocator->RegisterService<ILiveOpsProcessDelegate>(
        std::make_shared<LiveOpsLocalizationProxyProcessDelegate>(std::move(liveOpsProcessDelegate)));
    // The default factory is made only when the host gives none.
    if (!instantiatePrefabFactory) instantiatePrefabFactory = std::make_shared<CreativeInstantiatePrefabFactory>();
    serviceLocator->RegisterService<ICreativeInstantiatePrefabFactory>(std::move(instantiatePrefabFactory));

    // 5-7: who asks, and the monitored connection every request goes through.
    const auto platformProvider = std::make_shared<LiveOpsPlatformProvider>();
    // The proxy must not be null. Its app id and environment are read once in this constructor and
    // the proxy is not kept, so a later change in the host does not reach the requests.
    const std::string appId = liveOpsProxy->AppId();
    const auto deviceUniqueIdentifier = std::make_shared<DeviceUniqueIdentifier>();
    const auto config = LiveOpsConfig::Load();
    const auto serverAccessMonitor = std::make_shared<ServerAccessMonitor>();
    serviceLocator->RegisterService<IServerAccessMonitor>(serverAccessMonitor);
    HttpClientBuilder httpClientBuilder(liveOpsProxy->Environment(), config, loggerFactory);
    // A connection from the host is used as given, and the launch argument and the config's
    // address then play no part. It is still wrapped by the monitor below.
    if (!httpConnection) httpConnection = httpClientBuilder.CreateHttpConnection();
    const std::shared_ptr<IHttpConnection> monitoredConnection =
        std::make_shared<ServerAccessMonitorHttpClientProxy>(std::move(httpConnection), serverAccessMonitor);
    serviceLocator->RegisterService<IHttpConnection>(monitoredConnection);

    // 8: the in-use trackers the creative containers add themselves to.
    const auto filesInUse = std::make_shared<LiveOpsFilesInUseList>();
    // The same list object is registered under its own type, for adding to, and sits behind the
    // composite that answers as ILiveOpsFilesInUse. Two separate lists would hide the containers'
    // files from whoever asks the composite.
    serviceLocator->RegisterService<LiveOpsFilesInUseList>(filesInUse);
    serviceLocator->RegisterService<ILiveOpsFilesInUse>(std::make_shared<CompositeLiveOpsFilesInUse>(filesInUse));

    // 9-11: the user (its attributes and trigger queue load here), app links
    // and the clock.
    liveOpsUser = std::make_shared<liveops::LiveOpsUser>(loggerFactory, std::move(installId));
    serviceLocator->RegisterService<liveops::LiveOpsUser>(liveOpsUser);
    appLinkInvoker = std::make_shared<liveops::AppLinkInvoker>();
    serviceLocator->RegisterService<IAppLinkInvoker>(appLinkInvoker);
    // The handler holds a plain pointer to this object and must not run after it is gone. The
    // invoker is also shared through the locator, so it can live longer than this object.
    appLinkSubscription =
        appLinkInvoker->AppLinkInvoked().Add([this](IAppLinkInvoker&, const std::string& link) { OnAppLinkInvoked(link); });
    serviceLocator->RegisterService<ITime>(std::make_shared<LiveOpsTime>());

    // 12-14: the envelope every request carries.
    const auto requestBuilder = std::make_shared<LiveOpsRequestBuilder>(liveOpsUser, appId, ClientVersion,
                                                                        deviceUniqueIdentifier, UtcOffsetText(), platformProvider);
    serviceLocator->RegisterService<IRequestBuilder<LiveOpsRequest>>(requestBuilder);
    const auto requestCreator = std::make_shared<LiveOpsRequestCreator>(requestBuilder);
    serviceLocator->RegisterService<ILiveOpsRequestCreator<LiveOpsRequest>>(requestCreator);

    // 15-16: the distributor lists the modules append to.
    const auto campaignsDistributors = std::make_shared<ResponseDistributorList<LiveOpsCampaignsResponse>>();
    serviceLocator->RegisterService<ResponseDistributorList<LiveOpsCampaignsResponse>>(campaignsDistributors);
    // The composite receives the list's pointer, not a copy, so distributors that the installers
    // add further down are reached as well.
    const auto campaignsDistributor = std::make_shared<CompositeResponseDistributor<LiveOpsCampaignsResponse>>(campaignsDistributors);
    const auto initDistributors = std::make_shared<ResponseDistributorList<InitResponseWithRequest>>();
    // This one goes in first so that the user's shop and attributes are brought up to date before
    // the later distributors act on the same answer.
    initDistributors->push_back(std::make_shared<InitResponseDistributor>(liveOpsUser));
    // Passes an init answer on to the same composite that the trigger handler uses, so a module
    // that joins the campaigns list hears of both kinds of answer.
    initDistributors->push_back(std::make_shared<InitResponseCampaignsDistributor>(campaignsDistributor));
    serviceLocator->RegisterService<ResponseDistributorList<InitResponseWithRequest>>(initDistributors);
    const auto initDistributor = std::make_shared<CompositeResponseDistributor<InitResponseWithRequest>>(initDistributors);

    // 17: init, behind the platform check.
    originInitRequestHandler = std::make_shared<liveops::InitRequestHandler>(
        true, RequestOrder::Interruption, liveOpsUser, loggerFactory, monitoredConnection, initDistributor, requestCreator);
    initRequestHandler =
        std::make_shared<PlatformBlockerRequestHandler>(originInitRequestHandler, platformProvider, *loggerFactory);
    serviceLocator->RegisterService<IRequestHandler>(initRequestHandler);

    // 18-19: triggers, never overtaking a running init.
    const auto triggerRequestHandler = std::make_shared<TriggerRequestHandler>(
        true, RequestOrder::Interruption, liveOpsUser, monitoredConnection, campaignsDistributor, requestCreator);
    serviceLocator->RegisterService<TriggerRequestHandler>(triggerRequestHandler);
    // The token is the wrapper's, the same one whose task Init returns, and not that of the inner
    // handler.
    triggerRequestHandler->AddBlockingRequestToken(initRequestHandler->RequestToken());
    // A given facade replaces only the facade: the trigger handler above is created and registered
    // in either case.
    triggersFacade = givenTriggersFacade
                         ? std::move(givenTriggersFacade)
                         : std::make_shared<TriggersFacade>(triggerRequestHandler, liveOpsUser, *loggerFactory);
    serviceLocator->RegisterService<ITriggersFacade>(triggersFacade);

    // 20: the server hears of received creatives before any module acts on them.
    const auto receivedTriggerDistributor =
        std::make_shared<CampaignCreativesReceivedTriggerDistributor>(triggersFacade, *loggerFactory);
    // Placed at the front while no installer has run yet; whatever the modules append comes after
    // it.
    campaignsDistributors->insert(campaignsDistributors->begin(), receivedTriggerDistributor);
    serviceLocator->RegisterService<CampaignCreativesReceivedTriggerDistributor>(receivedTriggerDistributor);

    // 21: the modules' installers, in the order that fixes the order of the
    // shared lists' members.
    SequentialOffersCurrentPositionsTrackerInstaller().Install(*serviceLocator);
    LayoutInteractivityFabricInstaller().Install(*serviceLocator);
    SequentialOfferCurrentPositionResponseDistributorInstaller().Install(*serviceLocator);
    // The downloader may be null here, as it is when the shortest constructor is used.
    LiveOpsQueuedDownloaderInstaller(liveFileDownloader).Install(*serviceLocator);
    PictureCreativeModelProcessorInstaller().Install(*serviceLocator);
    CreativeModuleInstaller().Install(*serviceLocator);
    // Each module is fetched right after its installer, since before that the locator has nothing
    // to give for it. The members then spare the accessors a search.
    creativeModule = serviceLocator->GetService<ICreativeModule>();
    LastingCreativeModuleInstaller().Install(*serviceLocator);
    lastingCreativeModule = serviceLocator->GetService<ILastingCreativeModule>();
    PiggyBankCreativeModuleInstaller().Install(*serviceLocator);
    piggyBankCreativeModule = serviceLocator->GetService<IPiggyBankCreativeModule>();
    EventsModuleInstaller().Install(*serviceLocator);
    eventsModule = serviceLocator->GetService<IEventsModule>();
    OpenChestModuleInstaller().Install(*serviceLocator);
    openChestModule = serviceLocator->GetService<IOpenChestModule>();
    ShopModuleInstaller().Install(*serviceLocator);
    shopModule = serviceLocator->GetService<IShopModule>();
}

// The trigger must be queued before Invoke, because the init request copies the queue when it is
// sent and a trigger added later could miss it. A null trigger adds nothing and init still runs.
engine::Task<bool> LiveOps::Init(std::shared_ptr<ILiveOpsTrigger> liveOpsTrigger) {
    if (liveOpsTrigger) liveOpsUser->AddTrigger(*liveOpsTrigger);
    initRequestHandler->Invoke();
    return initRequestHandler->RequestToken()->Task();
}

// The text is set before Init starts, since the first attempt already looks for it. It is not
// cleared afterwards, so a later plain Init is answered from it too.
engine::Task<bool> LiveOps::InitWithRawInitResponse(std::string rawInitResponse) {
    originInitRequestHandler->SetRawInitResponse(std::move(rawInitResponse));
    return Init();
}

// Goes to whichever facade the constructor settled on, the given one or the built-in one, as does
// the overload below.
std::shared_ptr<TriggerRequest> LiveOps::Trigger(const std::string& trigger, engine::Json arguments) {
    return triggersFacade->SendTrigger(trigger, std::move(arguments));
}

std::shared_ptr<TriggerRequest> LiveOps::Trigger(const ILiveOpsTrigger& trigger) { return triggersFacade->SendTrigger(trigger); }

// Only writes to the log; the attribute itself is not stored here. The JSON form shows strings in
// quotes but does not tell a 32-bit 5 from a 64-bit 5.
void LiveOps::LogAttribute(const std::string& key, const AttributeValue& value) const {
    if (const ILogHandler* info = logger->Info())
        info->Log("Attribute \"" + key + "\" -> " + engine::DumpJson(AttributeToJson(value)));
}

// Listeners receive this LiveOps object as the sender in place of the invoker, so the host needs
// to know nothing of the inner event.
void LiveOps::OnAppLinkInvoked(const std::string& appLink) {
    if (const ILogHandler* info = logger->Info()) info->Log("AppLink invoked \"" + appLink + "\"");
    AppLinkInvoked.Raise(*this, appLink);
}

}  // namespace bfn::liveops
