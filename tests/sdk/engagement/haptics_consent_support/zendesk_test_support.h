/*
 * Test doubles for the support-desk SDK, the app info and the device info, so that code under test
 * meets recorded calls and fixed answers. A test calls RegisterFakeTemplate first, then sets the
 * static starting values, and lets the code under test build the "Zendesk" prefab. The new
 * component takes those values in Awake and adds itself to a static list, where the test finds it,
 * completes its initialization and reads its recordings. The statics are shared by all tests in
 * the process, which is why registering also resets them.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/prefab_registry.h"
#include "engine/scene/scene_object.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/device/device_info_provider.h"
#include "sdk/engagement/haptics_consent_support/zendesk_sdk.h"

namespace zendesk_test {

// The support-desk SDK as a recording: what the manager asked of it, and
// events the test raises.
class FakeZendeskSdk final : public bfn::ZendeskSdkComponent,
                             public bfn::IZendeskUi,
                             public bfn::IZendeskSupportScreen,
                             public bfn::IZendeskHelpCenterScreen {
public:
    // What the next made screen starts with.
    static inline std::optional<std::string> nextCsv;
    // Copied in Awake, so a change made here later affects just the components made after it, not
    // a living one.
    static inline bool nextAuthenticatedBefore = false;
    // Non-owning pointers in the order in which the components awoke, so `made.back()` is the
    // newest. Read an entry only while its component is alive.
    static inline std::vector<FakeZendeskSdk*> made;
    // What every screen opened, the ones destroyed since included: `made`
    // points to those no more.
    static inline std::vector<std::string> openedByAny;

    // The prefab callback adds the component without arguments, so the statics are the way to give
    // an instance its starting values.
    void Awake() override {
        csv = nextCsv;
        authenticatedBefore = nextAuthenticatedBefore;
        made.push_back(this);
    }

    // The status is stored before the event is raised, so a handler that asks Status() sees the
    // result and no longer InProgress.
    void FinishInitialization(bfn::ZendeskInitializationStatus result) {
        status = result;
        initialized.Raise(result);
    }

    bfn::ZendeskInitializationStatus Status() const override { return status; }
    bool IsAuthenticatedBefore() const override { return authenticatedBefore; }
    void DeleteUserInfo() override { ++deleteUserInfoCalls; }
    // One object plays the SDK and its three screens, so whatever is opened through them lands in
    // one list, in call order.
    bfn::IZendeskUi& Ui() override { return *this; }
    bfn::IZendeskSupportScreen& SupportScreen() override { return *this; }
    bfn::IZendeskHelpCenterScreen& HelpCenterScreen() override { return *this; }

    void OpenHelpCenter() override { Opened("help centre"); }
    // The prefix stays even when the text is empty: "lost coins" is recorded as "request:lost
    // coins", and "" as "request:".
    void OpenCreateRequest(const std::string& text) override { Opened("request:" + text); }

    // Email first, then name, around a bar. An empty name still leaves the bar at the end, so a
    // test can see which half was missing.
    void SetUserCredentials(const std::string& email, const std::string& name) override {
        credentials.push_back(email + "|" + name);
    }
    // Replaces the fields of the previous call and does not merge them. The counter shows a
    // repeated call that passes the same fields, which the map alone would hide.
    void SetInvisibleCustomFields(const std::map<std::int64_t, std::string>& fields) override {
        invisibleFields = fields;
        ++invisibleFieldsCalls;
    }
    std::optional<std::string> CustomFieldsCsv() const override { return csv; }

    bfn::ZendeskInitializationStatus status = bfn::ZendeskInitializationStatus::InProgress;
    bool authenticatedBefore = false;
    std::optional<std::string> csv;
    std::vector<std::string> opened;
    std::vector<std::string> credentials;
    std::map<std::int64_t, std::string> invisibleFields;
    int invisibleFieldsCalls = 0;
    int deleteUserInfoCalls = 0;

private:
    // The shared list gets its copy first, and the string is moved into the instance's list last.
    // The other way round, the shared list would be given a moved-from string.
    void Opened(std::string what) {
        openedByAny.push_back(what);
        opened.push_back(std::move(what));
    }
};

// Call this before setting nextCsv or nextAuthenticatedBefore, since it puts both back to their
// defaults.
inline void RegisterFakeTemplate() {
    FakeZendeskSdk::nextCsv.reset();
    FakeZendeskSdk::nextAuthenticatedBefore = false;
    FakeZendeskSdk::made.clear();
    FakeZendeskSdk::openedByAny.clear();
    engine::PrefabRegistry::Register(
        "Zendesk", engine::Prefab{"Zendesk", [](engine::SceneObject& root) { root.AddComponent<FakeZendeskSdk>(); }});
}

// Describes a first start in the production environment. The setters drop their argument, so
// GameServerToken() stays empty even after SetGameServerToken was called.
class FakeAppInfo final : public bfn::IAppInfoProvider {
public:
    bool IsDebugMode() override { return false; }
    std::shared_ptr<bfn::UpdateRequest> UpdateRequest() const override { return nullptr; }
    std::shared_ptr<bfn::AccountInfo> AccountInfo() const override { return nullptr; }
    engine::DateTime InstallDate() const override { return engine::DateTime::UnixEpoch(); }
    std::int32_t AppStartCount() const override { return 1; }
    bool FirstStartup() const override { return true; }
    bfn::SemanticVersion AppVersion() const override { return bfn::SemanticVersion("2.4.1"); }
    bfn::SemanticVersion PreviousAppVersion() const override { return bfn::SemanticVersion("2.4.0"); }
    std::string BuildNumber() const override { return "517"; }
    std::string OperatingSystem() const override { return "Linux"; }
    std::string Idfv() const override { return ""; }
    std::string AdvertisingId() const override { return ""; }
    std::string CurrentLanguageCode() const override { return "fr"; }
    std::optional<std::string> InstallId() const override { return "install-1"; }
    std::optional<std::string> ExternalId() const override { return externalId; }
    std::optional<std::string> BuildVariant() const override { return "release"; }
    std::optional<std::string> AppId() const override { return "app-1"; }
    std::optional<std::string> GameRuntimeUri() const override { return std::nullopt; }
    std::optional<std::string> SignatureKey() const override { return std::nullopt; }
    std::optional<std::string> GameServerToken() const override { return std::nullopt; }
    bfn::Environment Environment() const override { return bfn::Environment::Production; }
    std::optional<std::string> GetGameRuntimeUri(bfn::Environment) const override { return std::nullopt; }
    std::optional<std::string> GetBaseUri(bfn::Environment) const override { return std::nullopt; }
    void SetGameServerToken(std::optional<std::string>) override {}
    void SetUpdateRequest(std::shared_ptr<bfn::UpdateRequest>) override {}
    void SetAccountInfo(std::shared_ptr<bfn::AccountInfo>) override {}

    // The one answer here that a test can change; nullopt gives a player without an external id.
    std::optional<std::string> externalId = "player-42";
};

// A fixed portrait screen. The density has a fraction that a float holds exactly, so comparing it
// brings no rounding error, while code that cuts it to a whole number gives 440.
class FakeDeviceInfo final : public bfn::IDeviceInfoProvider {
public:
    float Dpi() const override { return 440.5f; }
    int StatusBarHeightInPixels() const override { return 0; }
    int ScreenWidth() const override { return 1080; }
    int ScreenHeight() const override { return 1920; }
    float ScaleFactor() const override { return 1.0f; }
    float NativeScaleFactor() const override { return 1.0f; }
    std::string LanguageCode() const override { return "fr"; }
    bfn::MemoryInfo MemoryInfo() const override { return {}; }
};

}  // namespace zendesk_test
