#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace bfn {

// How far the support-desk SDK got with its start.
enum class ZendeskInitializationStatus { NotInitialised = 0, InProgress = 1, Initialised = 2, Failed = 3 };

std::string ToString(ZendeskInitializationStatus status);

// The support-desk SDK's UI object: the screens it opens and its close.
class IZendeskUi {
public:
    virtual ~IZendeskUi() = default;
    virtual void OpenHelpCenter() = 0;
    virtual void OpenCreateRequest(const std::string& text) = 0;

    engine::Event<> closed;
};

// The support (ticket) screen of the SDK.
class IZendeskSupportScreen {
public:
    virtual ~IZendeskSupportScreen() = default;
    virtual void SetUserCredentials(const std::string& email, const std::string& name) = 0;
    // Ticket fields the player never sees, by the support desk's field id.
    virtual void SetInvisibleCustomFields(const std::map<std::int64_t, std::string>& fields) = 0;
    // The custom-fields table exported from the support desk, when one is
    // configured on the screen.
    virtual std::optional<std::string> CustomFieldsCsv() const = 0;

    engine::Event<> supportOpened;
    engine::Event<> requestScreenOpened;
    engine::Event<> requestSent;
};

// The SDK's help centre screen.
class IZendeskHelpCenterScreen {
public:
    virtual ~IZendeskHelpCenterScreen() = default;

    engine::Event<> helpCenterOpened;
};

// The main component on the root of the support-desk template. It starts
// itself when created and raises initialized once, with the status it ended in.
class ZendeskSdkComponent : public engine::Behaviour {
public:
    virtual ZendeskInitializationStatus Status() const = 0;
    virtual bool IsAuthenticatedBefore() const = 0;
    virtual void DeleteUserInfo() = 0;
    virtual IZendeskUi& Ui() = 0;
    virtual IZendeskSupportScreen& SupportScreen() = 0;
    virtual IZendeskHelpCenterScreen& HelpCenterScreen() = 0;

    engine::Event<ZendeskInitializationStatus> initialized;
};

}  // namespace bfn
