/*
 * Builds the support desk's object graph once, in the constructor, and keeps just the finished
 * manager, which shares ownership of the fields provider, the credentials source and the analytics
 * it is handed.
 */
#include "sdk/engagement/haptics_consent_support/zendesk_composer.h"

#include "sdk/core/data/persistent_data_source.h"

namespace bfn {

ZendeskComposer::ZendeskComposer(std::shared_ptr<IAppInfoProvider> appInfoProvider,
                                 std::shared_ptr<IDeviceInfoProvider> deviceInfoProvider,
                                 std::shared_ptr<IAdvertisingIdManager> advertisingIdManager,
                                 std::shared_ptr<II2LocService> i2LocService, ILoggerFactory& loggerFactory,
                                 std::shared_ptr<IAnalytics> analytics) {
    auto fieldsProvider = std::make_shared<ZendeskFieldsProvider>(
        std::move(appInfoProvider), std::move(deviceInfoProvider), std::move(advertisingIdManager), std::move(i2LocService));
    auto dataSource = std::make_shared<PersistentDataSource<UserCredentials>>(ZendeskConstants::DataPath());
    // A local is enough, because the manager's constructor loads the template through this
    // reference and doesn't keep it.
    ZendeskFactory factory(loggerFactory);
    _zendeskManager = std::make_shared<bfn::ZendeskManager>(loggerFactory, std::move(fieldsProvider),
                                                            std::move(dataSource), std::move(analytics), factory);
}

}  // namespace bfn
