/*
 * Gives the live-ops client its loggers by area, keeping the tag texts in one place. A getter
 * combines the client's tag with its area's constants and passes the list to the factory it is
 * given. Both structs have only static members, so no object of either is needed. A new area takes
 * a constant and a getter declaration here, and the getter's definition in the source file.
 */
#pragma once

#include <memory>

#include "sdk/core/logging/logger_factory.h"

namespace bfn::liveops {

// The tags of the live-ops client's loggers: "BFNLiveOps" first, then the
// area, so a line reads "[BFNLiveOps][Events] ...".
struct LoggingConstants {
    // Put in front by the getters' shared helper, so it is the one tag common to all the loggers
    // below.
    static constexpr const char* LiveOps = "BFNLiveOps";
    static constexpr const char* SequentialOffers = "SequentialOffers";
    static constexpr const char* Events = "Events";
    static constexpr const char* AppLink = "AppLink";
    static constexpr const char* Creative = "Creative";
    static constexpr const char* UndisplayedCreativesTracker = "UndisplayedCreativesTracker";
    static constexpr const char* Files = "Files";
    static constexpr const char* Data = "Data";
    static constexpr const char* DownloadFileModel = "DownloadFileModel";
    static constexpr const char* LastingCreative = "LastingCreative";
    // Used as a second area tag behind LastingCreative, giving
    // "[BFNLiveOps][LastingCreative][Expiration]".
    static constexpr const char* Expiration = "Expiration";
    static constexpr const char* Http = "Http";
    static constexpr const char* PiggyBank = "PiggyBank";
    // Used behind PiggyBank and not on its own, so it narrows that area.
    static constexpr const char* LayoutInteractivity = "LayoutInteractivity";
    static constexpr const char* AssetBundles = "AssetBundles";
    static constexpr const char* Pictures = "Pictures";
    static constexpr const char* ServiceLocator = "ServiceLocator";
};

// One logger per area of the client, from the SDK's logger factory.
struct LiveOpsLoggerFactoryExtensions {
    using Logger = std::shared_ptr<ILogger<>>;

    // The factory is taken by reference in all of these getters, so a caller that holds a pointer
    // must make sure it is not null first.
    static Logger GetLiveOpsLogger(ILoggerFactory& factory);
    static Logger GetSequentialOffersLogger(ILoggerFactory& factory);
    static Logger GetEventsLogger(ILoggerFactory& factory);
    static Logger GetAppLinkLogger(ILoggerFactory& factory);
    static Logger GetCreativeLogger(ILoggerFactory& factory);
    static Logger GetUndisplayedCreativesTrackerLogger(ILoggerFactory& factory);
    static Logger GetFilesLogger(ILoggerFactory& factory);
    static Logger GetDataLogger(ILoggerFactory& factory);
    static Logger GetDownloadFileModelLogger(ILoggerFactory& factory);
    static Logger GetLastingCreativeLogger(ILoggerFactory& factory);
    static Logger GetLastingCreativeExpirationLogger(ILoggerFactory& factory);
    // Also carries the reports of the JSON file helpers about missing files, unreadable files and
    // failed writes.
    static Logger GetHttpLogger(ILoggerFactory& factory);
    static Logger GetPiggyBankLayoutLogger(ILoggerFactory& factory);
    static Logger GetAssetBundlesLogger(ILoggerFactory& factory);
    static Logger GetPicturesLogger(ILoggerFactory& factory);
    static Logger GetServiceLocatorLogger(ILoggerFactory& factory);
};

}  // namespace bfn::liveops
