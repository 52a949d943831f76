#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/json.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/attribute_value.h"
#include "sdk/liveops/core/live_ops_request.h"
#include "sdk/liveops/core/triggers.h"
#include "sdk/liveops/modules/shop/shop.h"

namespace bfn::liveops {

// The client's side of the live-ops user: the install id, the attributes
// the app set (kept until a request delivered them, in the stored settings),
// the trigger queue (kept in a file, with the caller's handle of each
// trigger) and the last shop catalogue. Main thread only.
class LiveOpsUser {
public:
    static constexpr const char* AttributesPrefsKey = "BFN_LiveOps_Attributes";
    using AttributeMap = nlohmann::ordered_map<std::string, AttributeValue>;

    LiveOpsUser(std::shared_ptr<ILoggerFactory> loggerFactory, std::string installId);

    const std::string& InstallId() const { return installId; }
    const AttributeMap& Attributes() const { return attributes; }
    std::deque<LiveOpsRequest::Trigger>& TriggerQueue() { return triggerQueue; }
    std::deque<std::shared_ptr<TriggerRequest>>& TriggerRequestQueue() { return triggerRequestQueue; }

    // The catalogue in use: none until an init or catalogue answer, or the
    // shop's cache, brings one.
    const std::shared_ptr<liveops::Shop>& Shop() const { return shop; }
    void SetShop(std::shared_ptr<liveops::Shop> value);
    bool LastShopRequestWasSuccessful = false;

    // Replaces any earlier value; saved at once.
    template <typename T>
    void SetAttribute(const std::string& key, T&& value) {
        SetAttributeValue(key, MakeAttributeValue(std::forward<T>(value)));
    }
    // Forgets each delivered attribute whose value is still the one sent
    // (the same kind and value); one set anew meanwhile goes out again.
    void ClearSentAttributes(const std::vector<LiveOpsRequest::Attribute>& sentAttributes);

    // Appends to both queues and saves the queue file. `arguments` is an
    // object, or null, kept as given.
    std::shared_ptr<TriggerRequest> AddTrigger(const std::string& trigger, engine::Json arguments);
    std::shared_ptr<TriggerRequest> AddTrigger(const ILiveOpsTrigger& liveOpsTrigger);
    void SaveTriggerQueue();
    // A server answer confirmed the first `count` triggers it was sent: they
    // leave both queues (never more than are queued), their requests complete
    // with true, and the queue file is saved.
    void ReleaseTriggers(std::size_t count);

    const std::filesystem::path& TriggerQueueFilePath() const { return triggerQueueFilePath; }

private:
    void SetAttributeValue(const std::string& key, AttributeValue value);
    void SaveAttributes() const;

    std::filesystem::path triggerQueueFilePath;
    std::shared_ptr<ILoggerFactory> loggerFactory;
    std::shared_ptr<ILogger<>> logger;
    AttributeMap attributes;
    std::deque<std::shared_ptr<TriggerRequest>> triggerRequestQueue;
    std::deque<LiveOpsRequest::Trigger> triggerQueue;
    std::string installId;
    std::shared_ptr<liveops::Shop> shop;
};

}  // namespace bfn::liveops
