/*
 * Holds the app information record that is written to disk between runs. The provider loads it at
 * start, raises its start count, replaces its version, and saves the whole record again whenever a
 * token, account or update request is set. The setters here only change memory, so a change lasts
 * beyond the run only if the record is saved afterwards.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/json/json_fwd.h"
#include "engine/text/date_time.h"
#include "engine/text/guid.h"
#include "sdk/core/app_info/account_info.h"
#include "sdk/core/app_info/update_request.h"

namespace bfn {

// The saved identity and history of this install. A new record is a first
// run's: installed now, with a fresh install id and another fresh external
// id, and no app start counted yet.
class AppInfoData {
public:
    // Two separate GUIDs are drawn, so the install id and the external id differ from the start.
    AppInfoData()
        : _installDate(engine::DateTime::UtcNow()), _installId(engine::NewGuidText()), _externalId(engine::NewGuidText()) {}

    const engine::DateTime& InstallDate() const { return _installDate; }
    void SetInstallDate(engine::DateTime installDate) { _installDate = installDate; }
    std::int32_t AppStartCount() const { return _appStartCount; }
    void SetAppStartCount(std::int32_t count) { _appStartCount = count; }
    const std::optional<std::string>& AppVersion() const { return _appVersion; }
    void SetAppVersion(std::optional<std::string> version) { _appVersion = std::move(version); }
    const std::optional<std::string>& InstallId() const { return _installId; }
    void SetInstallId(std::optional<std::string> id) { _installId = std::move(id); }
    const std::optional<std::string>& ExternalId() const { return _externalId; }
    void SetExternalId(std::optional<std::string> id) { _externalId = std::move(id); }
    const std::optional<std::string>& GameServerToken() const { return _gameServerToken; }
    void SetGameServerToken(std::optional<std::string> token) { _gameServerToken = std::move(token); }
    // Hands out the shared pointer itself, null in a new record; a change made through it reaches
    // this record without any setter.
    const std::shared_ptr<bfn::AccountInfo>& AccountInfo() const { return _accountInfo; }
    void SetAccountInfo(std::shared_ptr<bfn::AccountInfo> info) { _accountInfo = std::move(info); }
    const std::shared_ptr<bfn::UpdateRequest>& UpdateRequest() const { return _updateRequest; }
    void SetUpdateRequest(std::shared_ptr<bfn::UpdateRequest> request) { _updateRequest = std::move(request); }

    static const engine::JsonFieldTable<AppInfoData>& JsonFields();

private:
    engine::DateTime _installDate;
    // Zero until the provider counts the start, so the first run saves 1.
    std::int32_t _appStartCount = 0;
    // None in a new record. At start it still holds the version of the run before, until the
    // provider overwrites it.
    std::optional<std::string> _appVersion;
    std::optional<std::string> _installId;
    std::optional<std::string> _externalId;
    std::optional<std::string> _gameServerToken;
    std::shared_ptr<bfn::AccountInfo> _accountInfo;
    std::shared_ptr<bfn::UpdateRequest> _updateRequest;
};

}  // namespace bfn
