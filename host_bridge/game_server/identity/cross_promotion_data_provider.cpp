/*
 * Reads the list of the publisher's other apps from a resource and finds out which of them are
 * installed. Create picks the subclass for the platform, GetApps parses the list, and
 * GetInstalledApps passes each entry to the subclass's IsInstalled. The list is read again on each
 * call, since nothing is cached between calls. Problems with the resource end in an empty list,
 * while an exception from IsInstalled is not caught here.
 */
#include "host_bridge/game_server/identity/cross_promotion_data_provider.h"

#include <exception>
#include <utility>

#include "engine/core/application.h"
#include "engine/json/json.h"
#include "engine/platform/platform_plugins.h"
#include "engine/resources/resources.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace lexiburst {

const engine::JsonFieldTable<CrossPromotionAppInfo>& CrossPromotionAppInfo::JsonFields() {
    // A function-local static: built on the first call and then shared, so the returned reference
    // stays valid.
    static const auto table = engine::MakeJsonFields<CrossPromotionAppInfo>(
        BFN_JSON_FIELD(CrossPromotionAppInfo, BundleId), BFN_JSON_FIELD(CrossPromotionAppInfo, UrlScheme));
    return table;
}

std::shared_ptr<ICrossPromotionDataProvider> CrossPromotionDataProvider::Create(
    bfn::ILoggerFactory& loggerFactory, std::shared_ptr<const bfn::JsonSerializer> serializer) {
    if (engine::Application::platform == engine::RuntimePlatform::Android)
        return std::make_shared<AndroidCrossPromotionDataProvider>(loggerFactory, std::move(serializer));
    return std::make_shared<DefaultCrossPromotionDataProvider>(loggerFactory, std::move(serializer));
}

// A null serializer is replaced by a default one, so GetApps can use _serializer without a test.
CrossPromotionDataProvider::CrossPromotionDataProvider(bfn::ILoggerFactory& loggerFactory,
                                                       std::shared_ptr<const bfn::JsonSerializer> serializer)
    : _logger(loggerFactory.GetLogger<CrossPromotionDataProvider>(bfn::LogTags{bfn::LoggingConstants::SdkTag, "GameServer"})),
      _serializer(serializer ? std::move(serializer) : std::make_shared<const bfn::JsonSerializer>()) {}

std::vector<CrossPromotionAppInfo> CrossPromotionDataProvider::GetApps() {
    const std::optional<std::string> text = engine::Resources::LoadText(AppsResourceName);
    // Missing or blank text returns before the parser sees it, so it is not logged as a malformed
    // list.
    if (!text || engine::IsBlankJsonText(*text)) return {};
    try {
        const auto apps = _serializer->FromText<std::vector<CrossPromotionAppInfo>>(*text);
        // The parser can also return no value without throwing; that too becomes an empty list.
        return apps ? *apps : std::vector<CrossPromotionAppInfo>{};
    } catch (const std::exception& e) {
        if (const bfn::ILogHandler* error = _logger->Error())
            error->Log(std::string("The resource ") + AppsResourceName + " is not a list of apps; none are reported: " +
                       e.what());
        return {};
    }
}

std::vector<std::string> CrossPromotionDataProvider::GetInstalledApps() {
    const std::vector<CrossPromotionAppInfo> apps = GetApps();
    // Leaves before the platform is asked anything.
    if (apps.empty()) return None;
    std::vector<std::string> installed;
    for (const CrossPromotionAppInfo& app : apps) {
        const std::string bundleId = app.BundleId.value_or("");
        const std::string urlScheme = app.UrlScheme.value_or("");
        const bool isInstalled = IsInstalled(bundleId, urlScheme + "://");
        // Appending keeps the resource's order, and an installed app listed twice is reported
        // twice.
        if (isInstalled) installed.push_back(bundleId);
        // Logged for absent apps as well, so the log shows the answer for each entry and not just
        // the hits.
        if (const bfn::ILogHandler* verbose = _logger->Verbose())
            verbose->Log(bundleId + " (" + urlScheme + ") is installed: " + (isInstalled ? "True" : "False"));
    }
    return installed;
}

// Looks up the plug-in class on each call, so a list of five apps means five lookups and five
// checks.
bool AndroidCrossPromotionDataProvider::IsInstalled(const std::string& bundleId, const std::string& /*url*/) {
    engine::PluginClassHandle plugin = engine::PlatformPlugins::FindClass(PluginClassName);
    return plugin.CallStatic<bool>("check", bundleId);
}

}  // namespace lexiburst
