/*
 * Turns the packaged build settings into server addresses and signing keys. The provider loads the
 * settings asset, puts an empty record in its place when that gives nothing, and then lays the
 * variables of the run over it, so a set variable wins over the packaged value. Lookups and
 * setters pick the production or staging field by a switch, while the addresses used for
 * connections are worked out from the stored text at each call. An environment that is neither of
 * the two throws, except where only its name is asked for.
 */
#include "sdk/core/app_info/app_data.h"

#include <cstdlib>
#include <stdexcept>

#include "sdk/core/data/resources_data_asset.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn {

namespace {

// Being noreturn, it can end the lookups after their switch without a return value. The message
// gives the number behind the enum: a value of 7 ends in "Actual value was 7."
[[noreturn]] void ThrowOutOfRange(Environment environment) {
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'environment') "
                            "Actual value was " +
                            std::to_string(static_cast<std::int32_t>(environment)) + ".");
}

// "//host/base/" has its first other character at 2 and its last at 10, so the 9 characters
// "host/base" are kept; slashes inside stay. Text of slashes alone, or no text, gives an empty
// string, which the callers treat as no address.
std::string TrimSlashes(const std::string& text) {
    const std::size_t first = text.find_first_not_of('/');
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of('/');
    return text.substr(first, last - first + 1);
}

}  // namespace

// Unlike the lookups it does not throw, so it can name a stray value for display.
const char* EnvironmentName(Environment environment) {
    switch (environment) {
        case Environment::Production:
            return "Production";
        case Environment::Staging:
            return "Staging";
    }
    return "Unknown";
}

// The reference points into this record: it must not outlive it, and a later SetServerUrl for the
// same environment changes what it shows.
const std::optional<std::string>& AppData::GetBaseUri(bfn::Environment environment) const {
    switch (environment) {
        case Environment::Production:
            return _serverUrlProduction;
        case Environment::Staging:
            return _serverUrlStaging;
    }
    ThrowOutOfRange(environment);
}

const std::optional<std::string>& AppData::GetSignatureKey(bfn::Environment environment) const {
    switch (environment) {
        case Environment::Production:
            return _signatureKeyProduction;
        case Environment::Staging:
            return _signatureKeyStaging;
    }
    ThrowOutOfRange(environment);
}

std::optional<std::string> AppData::GetGameRuntimeUri(bfn::Environment environment) const {
    const std::optional<std::string>& base = GetBaseUri(environment);
    if (!base) return std::nullopt;
    // A base of nothing but "/" would make a relative address, which no
    // connection can use.
    const std::string trimmed = TrimSlashes(*base);
    if (trimmed.empty()) return std::nullopt;
    // With a base of "host/" this gives "host/api/v4/"; the trimming keeps the joint to a single
    // slash.
    return trimmed + "/api/v" + std::to_string(ApiVersion) + "/";
}

std::optional<std::string> AppData::ServerUrl() const {
    const std::optional<std::string>& base = GetBaseUri(_environment);
    if (!base) return std::nullopt;
    std::string trimmed = TrimSlashes(*base);
    if (trimmed.empty()) return std::nullopt;
    return trimmed;
}

// Stores the text as given, since slashes go only when an address is read; passing none clears the
// setting.
void AppData::SetServerUrl(bfn::Environment environment, std::optional<std::string> url) {
    switch (environment) {
        case Environment::Production:
            _serverUrlProduction = std::move(url);
            return;
        case Environment::Staging:
            _serverUrlStaging = std::move(url);
            return;
    }
    ThrowOutOfRange(environment);
}

void AppData::SetSignatureKey(bfn::Environment environment, std::optional<std::string> key) {
    switch (environment) {
        case Environment::Production:
            _signatureKeyProduction = std::move(key);
            return;
        case Environment::Staging:
            _signatureKeyStaging = std::move(key);
            return;
    }
    ThrowOutOfRange(environment);
}

namespace {

// Signing keys are never packaged, and the desktop build ships no server:
// both come from the environment of the run. A variable that is unset or
// empty leaves the packaged value.
void ApplyRunSettings(AppData& data) {
    const auto read = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value || !*value) return std::nullopt;
        // Copied at once, because the text getenv points to belongs to the process environment and
        // may change later.
        return std::string(value);
    };
    if (auto url = read("LEXIBURST_PRODUCTION_SERVER_URL")) data.SetServerUrl(Environment::Production, std::move(url));
    if (auto url = read("LEXIBURST_STAGING_SERVER_URL")) data.SetServerUrl(Environment::Staging, std::move(url));
    if (auto key = read("LEXIBURST_PRODUCTION_SIGNATURE_KEY")) data.SetSignatureKey(Environment::Production, std::move(key));
    if (auto key = read("LEXIBURST_STAGING_SIGNATURE_KEY")) data.SetSignatureKey(Environment::Staging, std::move(key));
}

}  // namespace

std::shared_ptr<AppData> AppDataProvider::GetAppData() {
    std::shared_ptr<AppData> data;
    if (const auto asset = ResourcesDataAsset<AppData>::LoadFromResources(ResourceName)) data = asset->Load().Result;
    if (!data) {
        if (const auto* error = LoggerFactory::Default()->GetLogger({"BFNSDK", "AppInfo"})->Error())
            error->Log(std::string("No build settings in the resource \"") + ResourceName + "\"; using empty ones");
        data = std::make_shared<AppData>();
    }
    // Comes after the fallback, so the pointer is not null here and a run without the asset can
    // still get its servers from the variables.
    ApplyRunSettings(*data);
    return data;
}

}  // namespace bfn

namespace bfn {

const engine::JsonFieldTable<AppData>& AppData::JsonFields() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const auto table = engine::MakeJsonFields<AppData>(
        BFN_JSON_FIELD(AppData, _appId), BFN_JSON_FIELD(AppData, _serverUrlProduction),
        BFN_JSON_FIELD(AppData, _signatureKeyProduction), BFN_JSON_FIELD(AppData, _serverUrlStaging),
        BFN_JSON_FIELD(AppData, _signatureKeyStaging), BFN_JSON_FIELD(AppData, _environment),
        BFN_JSON_FIELD(AppData, _buildVariant));
    return table;
}

}  // namespace bfn
