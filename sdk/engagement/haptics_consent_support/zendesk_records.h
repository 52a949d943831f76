#pragma once

#include <string>

#include "engine/json/json_fwd.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

// The player's name and e-mail as the support desk is given them; stored
// under the keys "name" and "email".
class UserCredentials {
public:
    UserCredentials() = default;
    UserCredentials(std::string name, std::string email) : _name(std::move(name)), _email(std::move(email)) {}

    const std::string& Name() const { return _name; }
    const std::string& Email() const { return _email; }

    static const engine::JsonFieldTable<UserCredentials>& JsonFields();

private:
    std::string _name;
    std::string _email;
};

struct ZendeskConstants {
    static constexpr const char* LogTag = "Zendesk";
    // The support-desk template among the registered templates.
    static constexpr const char* PrefabName = "Zendesk";
    // "Zendesk/ZendeskData.json" under the persistent data folder.
    static std::string DataPath();
};

// A logger for T tagged "BFNSDK" and "Zendesk". A free function: the
// library's logger-factory helpers live beside their own modules.
template <typename T>
std::shared_ptr<ILogger<T>> GetZendeskLogger(ILoggerFactory& loggerFactory) {
    return loggerFactory.GetLogger<T>(LogTags{"BFNSDK", ZendeskConstants::LogTag});
}

}  // namespace bfn
