#pragma once

#include <string>
#include <vector>

#include "sdk/engagement/haptics_consent_support/zendesk_sdk.h"

namespace lexiburst::app {

// The desktop's stand-in for the support-desk SDK: it is ready at once, and
// draws its screens above everything in the window. The ticket screen shows
// "SupportName" and "SupportEmail" (the credentials handed to it), a
// "SupportMessage" and the buttons "SupportSend" and "SupportClose"; the help
// centre lists "HelpCentreQuestion" rows from resources/Support/HelpCentre.json
// with a "SupportClose" button. Sending logs "[Desktop] Support request sent"
// with the hidden fields' count, raises the sent event and closes.
class DesktopZendeskSdk final : public bfn::ZendeskSdkComponent,
                                public bfn::IZendeskUi,
                                public bfn::IZendeskSupportScreen,
                                public bfn::IZendeskHelpCenterScreen {
public:
    void Awake() override;

    bfn::ZendeskInitializationStatus Status() const override { return _status; }
    bool IsAuthenticatedBefore() const override { return false; }
    void DeleteUserInfo() override;
    bfn::IZendeskUi& Ui() override { return *this; }
    bfn::IZendeskSupportScreen& SupportScreen() override { return *this; }
    bfn::IZendeskHelpCenterScreen& HelpCenterScreen() override { return *this; }

    void OpenHelpCenter() override;
    void OpenCreateRequest(const std::string& text) override;

    void SetUserCredentials(const std::string& email, const std::string& name) override;
    void SetInvisibleCustomFields(const std::map<std::int64_t, std::string>& fields) override;
    std::optional<std::string> CustomFieldsCsv() const override;

    const std::map<std::int64_t, std::string>& InvisibleCustomFields() const { return _invisibleFields; }

private:
    engine::SceneObject* BuildFrame(const std::string& title);
    void Close();

    bfn::ZendeskInitializationStatus _status = bfn::ZendeskInitializationStatus::NotInitialised;
    std::string _email;
    std::string _name;
    std::map<std::int64_t, std::string> _invisibleFields;
    engine::SceneObject* _frame = nullptr;
};

// Registers the stand-in as the template "Zendesk", where the support desk
// looks for it when the host is built.
void RegisterDesktopSupportDesk();

}  // namespace lexiburst::app
