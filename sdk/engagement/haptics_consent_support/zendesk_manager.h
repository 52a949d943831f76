#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/logging/logger.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/haptics_consent_support/zendesk_fields_provider.h"
#include "sdk/engagement/haptics_consent_support/zendesk_records.h"
#include "sdk/engagement/haptics_consent_support/zendesk_sdk.h"

namespace bfn {

// The support desk as the game reaches it.
class IZendeskManager {
public:
    virtual ~IZendeskManager() = default;
    // From the moment a support screen object is made until it is destroyed.
    virtual bool IsOpened() const = 0;
    // The record in use, or none.
    virtual std::shared_ptr<bfn::UserCredentials> UserCredentials() const = 0;
    // Keeps the record and saves it at once.
    virtual void SetUserCredentials(std::shared_ptr<bfn::UserCredentials> credentials) = 0;
    virtual engine::Task<> OpenSupportTicket() = 0;
    virtual engine::Task<> OpenHelpCenter() = 0;
    // A hidden ticket field whose value is taken when a support screen opens.
    virtual void AddCustomField(const std::string& fieldName, std::function<std::string()> getter) = 0;
    // While a screen object exists: the SDK forgets its user, and so do we.
    virtual void DeleteUserInfo() = 0;
};

// Where the support-desk template comes from.
class IZendeskFactory {
public:
    virtual ~IZendeskFactory() = default;
    // The template, or none (logged) when it is not registered.
    virtual std::optional<engine::Prefab> LoadPrefab() = 0;
};

class ZendeskFactory final : public IZendeskFactory {
public:
    explicit ZendeskFactory(ILoggerFactory& loggerFactory);
    std::optional<engine::Prefab> LoadPrefab() override;

private:
    std::shared_ptr<ILogger<ZendeskFactory>> _logger;
};

class ZendeskManager final : public IZendeskManager {
public:
    using FieldIds = std::map<std::int64_t, std::string>;

    ZendeskManager(ILoggerFactory& loggerFactory, std::shared_ptr<ZendeskFieldsProvider> fieldsProvider,
                   std::shared_ptr<IMutableDataSource<bfn::UserCredentials>> dataSource,
                   std::shared_ptr<IAnalytics> analytics, IZendeskFactory& factory);
    ~ZendeskManager() override;

    bool IsOpened() const override { return _isOpened; }
    std::shared_ptr<bfn::UserCredentials> UserCredentials() const override { return _userCredentials; }
    void SetUserCredentials(std::shared_ptr<bfn::UserCredentials> credentials) override;
    engine::Task<> OpenSupportTicket() override;
    engine::Task<> OpenHelpCenter() override;
    void AddCustomField(const std::string& fieldName, std::function<std::string()> getter) override;
    void DeleteUserInfo() override;

    // The live screen object, or none.
    engine::SceneObject* ZendeskInstance() const { return _zendeskInstance.Get(); }
    // Maps the fields to the ids of the support screen's custom-fields table.
    FieldIds ParseCustomFields(const std::vector<ZendeskFieldsProvider::Field>& fields) const;

private:
    enum class Screen { Ticket, HelpCenter };
    engine::Task<> Open(Screen screen);
    void Subscribe(ZendeskSdkComponent& sdk);
    void OnSupportOpened();
    void DestroyInstance();
    ZendeskSdkComponent* Sdk() const;
    void SendInteraction(const char* screenName, const char* element) const;

    const std::set<std::string> _fieldsToIgnore{"Subject", "Description", "Status", "Type",    "Priority",
                                                "Group",   "Assignee",    "Title",  "Category"};
    std::shared_ptr<ILogger<ZendeskManager>> _logger;
    std::shared_ptr<ZendeskFieldsProvider> _zendeskFieldsProvider;
    std::shared_ptr<IMutableDataSource<bfn::UserCredentials>> _dataSource;
    std::shared_ptr<IAnalytics> _analytics;
    std::optional<engine::Prefab> _zendeskPrefab;
    engine::Ref<engine::SceneObject> _zendeskInstance;
    std::shared_ptr<bfn::UserCredentials> _userCredentials;
    engine::SubscriptionSet _screenSubscriptions;
    engine::TaskCompletionSource<ZendeskInitializationStatus> _initialization;
    bool _isOpened = false;
};

}  // namespace bfn
