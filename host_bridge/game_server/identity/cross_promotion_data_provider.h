#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/serialization/json_serializer.h"

namespace lexiburst {

// One of the publisher's other apps, as the resource "CrossPromoApps" lists it.
struct CrossPromotionAppInfo {
    std::optional<std::string> BundleId;
    std::optional<std::string> UrlScheme;

    static const engine::JsonFieldTable<CrossPromotionAppInfo>& JsonFields();
};

// Which of the publisher's other apps are on this device.
class ICrossPromotionDataProvider {
public:
    virtual ~ICrossPromotionDataProvider() = default;
    virtual std::vector<CrossPromotionAppInfo> GetApps() = 0;
    virtual std::vector<std::string> GetInstalledApps() = 0;
};

// Reads the apps from the resource "CrossPromoApps" and asks the platform
// about each; how it asks is the subclass's. A resource that is missing,
// blank or an empty list means no apps; one that is not a list of apps logs
// one error and means no apps too, so it never stops a request. Main thread
// only.
class CrossPromotionDataProvider : public ICrossPromotionDataProvider {
public:
    static constexpr const char* AppsResourceName = "CrossPromoApps";
    // What is reported when there is nothing to report.
    static inline const std::vector<std::string> None{};

    // The plug-in's provider on Android; elsewhere, where no plug-in could
    // answer, the one that finds every app absent.
    static std::shared_ptr<ICrossPromotionDataProvider> Create(bfn::ILoggerFactory& loggerFactory,
                                                               std::shared_ptr<const bfn::JsonSerializer> serializer);

    std::vector<CrossPromotionAppInfo> GetApps() override;
    // Bundle ids of the installed apps in the resource's order, each app's
    // answer logged at Verbose. A platform error reaches the caller.
    std::vector<std::string> GetInstalledApps() override;

protected:
    CrossPromotionDataProvider(bfn::ILoggerFactory& loggerFactory, std::shared_ptr<const bfn::JsonSerializer> serializer);
    // `url` is the app's url scheme followed by "://".
    virtual bool IsInstalled(const std::string& bundleId, const std::string& url) = 0;

private:
    std::shared_ptr<bfn::ILogger<>> _logger;
    std::shared_ptr<const bfn::JsonSerializer> _serializer;
};

// Asks the cross-promotion plug-in by bundle id; the url is not its concern.
class AndroidCrossPromotionDataProvider final : public CrossPromotionDataProvider {
public:
    static constexpr const char* PluginClassName = "com.brightfen.AndroidCrossPromotionDataProvider";

    AndroidCrossPromotionDataProvider(bfn::ILoggerFactory& loggerFactory,
                                      std::shared_ptr<const bfn::JsonSerializer> serializer)
        : CrossPromotionDataProvider(loggerFactory, std::move(serializer)) {}

protected:
    bool IsInstalled(const std::string& bundleId, const std::string& url) override;
};

// Every app absent.
class DefaultCrossPromotionDataProvider final : public CrossPromotionDataProvider {
public:
    DefaultCrossPromotionDataProvider(bfn::ILoggerFactory& loggerFactory,
                                      std::shared_ptr<const bfn::JsonSerializer> serializer)
        : CrossPromotionDataProvider(loggerFactory, std::move(serializer)) {}

protected:
    bool IsInstalled(const std::string&, const std::string&) override { return false; }
};

}  // namespace lexiburst
