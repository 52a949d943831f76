/*
 * Keeps the live-ops user's pending data across runs: attributes in the stored settings, triggers
 * in a JSON file. The constructor loads both, and each later change writes the whole attribute
 * object or the whole queue again. Two queues run in step, one holding the triggers to send and
 * one the handles their callers wait on, so a position in one means the same trigger in the other.
 * Triggers leave from the front once an answer confirms them.
 */
#include "sdk/liveops/core/live_ops_user.h"

#include <algorithm>
#include <utility>

#include "engine/storage/storage.h"
#include "engine/storage/stored_settings.h"
#include "sdk/liveops/core/live_ops_json.h"
#include "sdk/liveops/core/live_ops_logging.h"

namespace bfn::liveops {

namespace {

// Unreadable stored attributes start the map afresh: they are only the
// app's latest news for the server, which it sets again.
LiveOpsUser::AttributeMap LoadAttributes() {
    LiveOpsUser::AttributeMap attributes;
    if (!engine::StoredSettings::HasKey(LiveOpsUser::AttributesPrefsKey)) return attributes;
    try {
        const engine::Json stored = engine::ParseJson(engine::StoredSettings::GetString(LiveOpsUser::AttributesPrefsKey));
        // Text that parses but is no object, such as an array, counts as unreadable too.
        if (!stored.is_object()) return {};
        for (const auto& [key, value] : stored.items()) attributes[key] = AttributeFromJson(value);
    } catch (const std::exception&) {
        // Returns a new map rather than the partly filled one: if the third entry fails to
        // convert, the first two are dropped with it.
        return {};
    }
    return attributes;
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here. The
// logger reads the loggerFactory member, so that must stay declared before it; the factory
// parameter is already moved from by then.
LiveOpsUser::LiveOpsUser(std::shared_ptr<ILoggerFactory> factory, std::string id)
    : triggerQueueFilePath(engine::Storage::PersistentDataPath() / "LiveOps" / "trigger_queue.json"),
      loggerFactory(std::move(factory)),
      logger(LiveOpsLoggerFactoryExtensions::GetHttpLogger(*loggerFactory)),
      attributes(LoadAttributes()),
      installId(std::move(id)) {
    const auto stored =
        JSON::DeserializeFromFile<std::vector<LiveOpsRequest::Trigger>>(triggerQueueFilePath, *loggerFactory, {});
    for (const auto& trigger : stored) {
        triggerQueue.push_back(trigger);
        // Handles are not stored, so each restored trigger gets a new one that no caller holds. It
        // keeps both queues equally long for ReleaseTriggers.
        triggerRequestQueue.push_back(std::make_shared<TriggerRequest>());
    }
}

void LiveOpsUser::SetShop(std::shared_ptr<liveops::Shop> value) {
    if (const ILogHandler* info = logger->Info()) info->Log("Shop updated");
    shop = std::move(value);
}

void LiveOpsUser::SetAttributeValue(const std::string& key, AttributeValue value) {
    // A known key keeps its place in the ordered map; a new one goes to the end.
    attributes[key] = std::move(value);
    SaveAttributes();
}

void LiveOpsUser::ClearSentAttributes(const std::vector<LiveOpsRequest::Attribute>& sentAttributes) {
    for (const auto& sent : sentAttributes) {
        const auto found = attributes.find(sent.Key);
        // If 5 was sent and the app set 6 before the answer came, 6 differs from 5 and stays for
        // the next request.
        if (found != attributes.end() && found->second == sent.Arguments.Value) attributes.erase(found);
    }
    SaveAttributes();
}

void LiveOpsUser::SaveAttributes() const {
    engine::Json object = engine::Json::object();
    for (const auto& [key, value] : attributes) object[key] = AttributeToJson(value);
    engine::StoredSettings::SetString(AttributesPrefsKey, engine::DumpJson(object));
}

std::shared_ptr<TriggerRequest> LiveOpsUser::AddTrigger(const std::string& trigger, engine::Json arguments) {
    auto request = std::make_shared<TriggerRequest>();
    triggerRequestQueue.push_back(request);
    triggerQueue.push_back({trigger, std::move(arguments)});
    SaveTriggerQueue();
    return request;
}

std::shared_ptr<TriggerRequest> LiveOpsUser::AddTrigger(const ILiveOpsTrigger& liveOpsTrigger) {
    return AddTrigger(liveOpsTrigger.Name(), liveOpsTrigger.Arguments());
}

void LiveOpsUser::ReleaseTriggers(std::size_t count) {
    // With 3 triggers queued, a count of 5 releases 3. The number is fixed before the loop, so
    // triggers added while handles complete are not released by this call.
    const std::size_t released = std::min(count, triggerQueue.size());
    for (std::size_t i = 0; i < released; ++i) {
        triggerQueue.pop_front();
        std::shared_ptr<TriggerRequest> request;
        // Checked apart from the trigger queue, because TriggerRequestQueue() lets callers change
        // the handles directly.
        if (!triggerRequestQueue.empty()) {
            request = std::move(triggerRequestQueue.front());
            triggerRequestQueue.pop_front();
        }
        // Completed only after both fronts are popped, so code that runs on completion finds the
        // queues in step.
        if (request) request->Tcs.TrySetResult(true);
    }
    SaveTriggerQueue();
}

void LiveOpsUser::SaveTriggerQueue() {
    // Copied to a vector, the same shape the constructor reads back.
    const std::vector<LiveOpsRequest::Trigger> queue(triggerQueue.begin(), triggerQueue.end());
    JSON::SerializeToFile(triggerQueueFilePath, queue, *loggerFactory);
}

}  // namespace bfn::liveops
