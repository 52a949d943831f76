/*
 * Lays a stored override text over each document handed to ProcessJson, and reloads the provider
 * when that text changes. The overrides are parsed anew for each document. Text that cannot be
 * used leaves the document as it came.
 */
#include "sdk/core/remote_config/overridable_remote_config_provider.h"

#include <exception>
#include <utility>

#include "engine/json/json_text.h"
#include "sdk/core/http/http_log_redaction.h"
#include "sdk/core/remote_config/remote_config_constants.h"

namespace bfn {

OverridableRemoteConfigProvider::OverridableRemoteConfigProvider(
    ILoggerFactory& loggerFactory, std::shared_ptr<IExternalConfigLoaderFactory> loaderFactory,
    std::shared_ptr<IDataSource<std::string>> defaultConfigProvider,
    std::shared_ptr<IMutableDataSource<std::string>> cachedConfigProvider)
    : RemoteConfigProvider(loggerFactory, std::move(loaderFactory), std::move(defaultConfigProvider),
                           std::move(cachedConfigProvider)),
      _logger(loggerFactory.GetLogger<OverridableRemoteConfigProvider>(
          {LoggingConstants::SdkTag, RemoteConfigConstants::LogTag})) {}

void OverridableRemoteConfigProvider::OverrideConfig(std::optional<std::string> overridesJson) {
    // Stored before the initialisation test, so overrides given early are already in place when
    // the first document is processed.
    _overridesJson = std::move(overridesJson);
    if (!IsInitialized()) return;
    UseStoredConfigs(LoadFromStorage());
    RaiseUpdateEvents();
    if (const auto waiting = FetchedJson()) HandleFetchedConfig(*waiting);
}

std::string OverridableRemoteConfigProvider::ProcessJson(std::string json) {
    if (!_overridesJson) return json;
    // The redacted text is built only when Info() gives a handler.
    if (const auto* info = _logger->Info()) {
        info->Log("Overrides detected:\n" + HttpLogRedaction::RedactBody(*_overridesJson) + "\nApplying them to the config.");
    }
    engine::Json overrides;
    try {
        overrides = engine::ParseJson(*_overridesJson);
    } catch (const std::exception& e) {
        if (const auto* error = _logger->Error()) error->Log(std::string("Overrides are not valid JSON, ignoring them: ") + e.what());
        return json;
    }
    // An array or a plain value is valid JSON but has no member names to lay over the document.
    if (!overrides.is_object()) {
        if (const auto* error = _logger->Error()) error->Log("Overrides are not a JSON object, ignoring them.");
        return json;
    }
    engine::Json document;
    try {
        document = engine::ParseJson(json);
    } catch (const std::exception&) {
        return json;  // processing reports the broken document itself
    }
    if (!document.is_object()) return json;
    // Nested objects are not merged: {"a":{"x":1}} over {"a":{"x":0,"y":2},"b":3} gives
    // {"a":{"x":1},"b":3}. A name such as "a.x" is taken literally, not as a path.
    for (const auto& [name, value] : overrides.items()) document[name] = value;
    return engine::DumpJson(document);
}

}  // namespace bfn
