#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/json/json_fwd.h"

namespace bfn {

enum class Environment : std::int32_t { Production = 0, Staging = 1 };

const char* EnvironmentName(Environment environment);

// The build settings of the app, packaged as the data asset "AppData". The
// server addresses and signing keys are settings of each build: none of
// them is written in code, so a value the asset leaves out is none.
class AppData {
public:
    static constexpr int ApiVersion = 4;

    const std::optional<std::string>& AppId() const { return _appId; }
    bfn::Environment Environment() const { return _environment; }
    const std::optional<std::string>& BuildVariant() const { return _buildVariant; }

    // The configured base URL of the environment as written. Throws
    // std::out_of_range for a value that is neither Production nor Staging.
    const std::optional<std::string>& GetBaseUri(bfn::Environment environment) const;
    const std::optional<std::string>& GetSignatureKey(bfn::Environment environment) const;
    // "{base}/api/v4/" with every "/" trimmed from both ends of the base;
    // none when the base is none or holds nothing but "/". Throws like
    // GetBaseUri.
    std::optional<std::string> GetGameRuntimeUri(bfn::Environment environment) const;

    // The same for the build's own environment.
    std::optional<std::string> ServerUrl() const;
    std::optional<std::string> GameRuntimeUri() const { return GetGameRuntimeUri(_environment); }
    const std::optional<std::string>& SignatureKey() const { return GetSignatureKey(_environment); }

    void SetAppId(std::optional<std::string> appId) { _appId = std::move(appId); }
    void SetEnvironment(bfn::Environment environment) { _environment = environment; }
    void SetBuildVariant(std::optional<std::string> variant) { _buildVariant = std::move(variant); }
    void SetServerUrl(bfn::Environment environment, std::optional<std::string> url);
    void SetSignatureKey(bfn::Environment environment, std::optional<std::string> key);

    static const engine::JsonFieldTable<AppData>& JsonFields();

private:
    std::optional<std::string> _appId;
    std::optional<std::string> _serverUrlProduction;
    std::optional<std::string> _signatureKeyProduction;
    std::optional<std::string> _serverUrlStaging;
    std::optional<std::string> _signatureKeyStaging;
    bfn::Environment _environment = bfn::Environment::Staging;
    std::optional<std::string> _buildVariant = std::string("default");
};

struct AppDataProvider {
    static constexpr const char* ResourceName = "AppData";

    // The packaged build settings. Without a readable asset the app still
    // starts, on an empty record (no servers), and the engine log says why.
    static std::shared_ptr<AppData> GetAppData();
};

}  // namespace bfn
