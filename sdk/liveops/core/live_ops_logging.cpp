/*
 * Turns each area of the live-ops client into a logger request to the SDK's factory. The getters
 * differ only in the tags they hand to Tagged, which puts the client's own tag in front and asks
 * the factory for the logger. Nothing is cached here, so every call reaches the factory again.
 */
#include "sdk/liveops/core/live_ops_logging.h"

namespace bfn::liveops {

namespace {

using Logger = LiveOpsLoggerFactoryExtensions::Logger;
using C = LoggingConstants;

// Tag order is kept: {PiggyBank, LayoutInteractivity} becomes BFNLiveOps, PiggyBank,
// LayoutInteractivity. An empty list leaves the client's tag alone.
Logger Tagged(ILoggerFactory& factory, std::initializer_list<const char*> area) {
    LogTags tags{C::LiveOps};
    for (const char* tag : area) tags.emplace_back(tag);
    return factory.GetLogger(tags);
}

}  // namespace

// No area is given, so these lines carry just the client's tag.
Logger LiveOpsLoggerFactoryExtensions::GetLiveOpsLogger(ILoggerFactory& f) { return Tagged(f, {}); }
Logger LiveOpsLoggerFactoryExtensions::GetSequentialOffersLogger(ILoggerFactory& f) { return Tagged(f, {C::SequentialOffers}); }
Logger LiveOpsLoggerFactoryExtensions::GetEventsLogger(ILoggerFactory& f) { return Tagged(f, {C::Events}); }
Logger LiveOpsLoggerFactoryExtensions::GetAppLinkLogger(ILoggerFactory& f) { return Tagged(f, {C::AppLink}); }
Logger LiveOpsLoggerFactoryExtensions::GetCreativeLogger(ILoggerFactory& f) { return Tagged(f, {C::Creative}); }
Logger LiveOpsLoggerFactoryExtensions::GetUndisplayedCreativesTrackerLogger(ILoggerFactory& f) {
    return Tagged(f, {C::UndisplayedCreativesTracker});
}
Logger LiveOpsLoggerFactoryExtensions::GetFilesLogger(ILoggerFactory& f) { return Tagged(f, {C::Files}); }
Logger LiveOpsLoggerFactoryExtensions::GetDataLogger(ILoggerFactory& f) { return Tagged(f, {C::Data}); }
Logger LiveOpsLoggerFactoryExtensions::GetDownloadFileModelLogger(ILoggerFactory& f) { return Tagged(f, {C::DownloadFileModel}); }
Logger LiveOpsLoggerFactoryExtensions::GetLastingCreativeLogger(ILoggerFactory& f) { return Tagged(f, {C::LastingCreative}); }
// Shares its first two tags with GetLastingCreativeLogger and adds a third, so expiration lines
// still show the LastingCreative area.
Logger LiveOpsLoggerFactoryExtensions::GetLastingCreativeExpirationLogger(ILoggerFactory& f) {
    return Tagged(f, {C::LastingCreative, C::Expiration});
}
// The JSON file helpers log through this one too, so a missing or unreadable JSON file is reported
// under Http, not under Files.
Logger LiveOpsLoggerFactoryExtensions::GetHttpLogger(ILoggerFactory& f) { return Tagged(f, {C::Http}); }
// The second tag is LayoutInteractivity, longer than the Layout in the getter's name.
Logger LiveOpsLoggerFactoryExtensions::GetPiggyBankLayoutLogger(ILoggerFactory& f) {
    return Tagged(f, {C::PiggyBank, C::LayoutInteractivity});
}
Logger LiveOpsLoggerFactoryExtensions::GetAssetBundlesLogger(ILoggerFactory& f) { return Tagged(f, {C::AssetBundles}); }
Logger LiveOpsLoggerFactoryExtensions::GetPicturesLogger(ILoggerFactory& f) { return Tagged(f, {C::Pictures}); }
Logger LiveOpsLoggerFactoryExtensions::GetServiceLocatorLogger(ILoggerFactory& f) { return Tagged(f, {C::ServiceLocator}); }

}  // namespace bfn::liveops
