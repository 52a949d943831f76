/*
 * Gives the credentials their stored form and their path, and turns the SDK's status into text for
 * log messages.
 */
#include "sdk/engagement/haptics_consent_support/zendesk_records.h"

#include <filesystem>

#include "engine/json/json.h"
#include "sdk/core/serialization/sdk_json_field.h"
#include "sdk/engagement/haptics_consent_support/zendesk_sdk.h"

namespace bfn {

// The table is built on the first call and shared by later ones.
const engine::JsonFieldTable<UserCredentials>& UserCredentials::JsonFields() {
    static const auto table = engine::MakeJsonFields<UserCredentials>(BFN_JSON_FIELD(UserCredentials, _name),
                                                                      BFN_JSON_FIELD(UserCredentials, _email));
    return table;
}

std::string ZendeskConstants::DataPath() {
    // generic_string writes forward slashes on Windows too, so the text is the same on each
    // platform.
    return (std::filesystem::path("Zendesk") / "ZendeskData.json").generic_string();
}

std::string ToString(ZendeskInitializationStatus status) {
    switch (status) {
        case ZendeskInitializationStatus::NotInitialised: return "NotInitialised";
        case ZendeskInitializationStatus::InProgress: return "InProgress";
        case ZendeskInitializationStatus::Initialised: return "Initialised";
        case ZendeskInitializationStatus::Failed: return "Failed";
    }
    // Reached by a value outside the enum: a cast 7 gives "7".
    return std::to_string(static_cast<int>(status));
}

}  // namespace bfn
