/*
 * Supplies records, fakes and a sample document for remote configuration tests.
 * RegisterTestConfigs ties four of the records to keys in the static registry, and ValidDocument
 * gives JSON laid out to match those keys. The fakes keep their state in public members, so a test
 * can arrange a result beforehand and inspect the calls afterwards. FakeLoaderFactory keeps a
 * shared pointer to loaders it makes, which lets a test reach the same loader that its caller
 * received. The fakes take no locks of their own.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/event.h"
#include "engine/json/json_fwd.h"
#include "engine/tasks/task.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/remote_config/config_info.h"
#include "sdk/core/remote_config/external_config_loader_interface.h"
#include "sdk/core/remote_config/remote_config_analytics_event_listener.h"
#include "sdk/core/remote_config/remote_config_registry.h"
#include "sdk/core/validation/validatable.h"

namespace rc_test {

// Records of the shapes the real modules register: a section under a dotted
// key, a required file reference, one on the whole document, a checked one.
struct ChapterSet {
    int id = 0;
    static const engine::JsonFieldTable<ChapterSet>& JsonFields();
};

class Localization : public bfn::ConfigInfo {
public:
    static const engine::JsonFieldTable<Localization>& JsonFields();
};

struct Popups {
    engine::Json triggers;
    // Optional, so that no value can be told apart from a cooldown of 0.
    std::optional<int> cooldown;
    static const engine::JsonFieldTable<Popups>& JsonFields();
};

struct WholeDocument {
    int version = 0;
    static const engine::JsonFieldTable<WholeDocument>& JsonFields();
};

// Valid when its limit is positive.
struct Checked : bfn::IValidatable {
    // A default-built record passes Validate.
    int limit = 1;
    // Adds two errors for one bad value, so a caller has to cope with a list and not just a single
    // message. A limit of 0 gives "limit must be positive" and "limit is 0"; a limit of 1 adds
    // nothing.
    void Validate(bfn::ValidationResult& result) const override {
        if (limit <= 0) {
            result.AddError("limit must be positive");
            result.AddError("limit is " + std::to_string(limit));
        }
    }
    static const engine::JsonFieldTable<Checked>& JsonFields();
};

// Left out of RegisterTestConfigs, as is Checked, so a test that wants either one in the registry
// has to register it itself.
struct Unregistered {
    static const engine::JsonFieldTable<Unregistered>& JsonFields();
};

// The defaulted equality compares all four fields, so a test can match a whole call against a
// literal.
struct ListenerCall {
    std::string operation;
    std::string configType;
    std::string message;
    std::optional<std::string> url;
    bool operator==(const ListenerCall&) const = default;
};

// Appends one entry per callback, in call order. The save callbacks have no config type or url to
// record and leave those fields blank.
class RecordingListener final : public bfn::IRemoteConfigAnalyticsEventListener {
public:
    // The hash is stored in the message field, as a successful save has no error text to put
    // there.
    void OnConfigSaved(const std::string& hash) override { calls.push_back({"saved", "", hash, std::nullopt}); }
    void OnConfigSaveFailed(const std::string& message) override {
        calls.push_back({"save_failed", "", message, std::nullopt});
    }
    void OnConfigLoadFailed(const std::string& type, const std::string& message,
                            const std::optional<std::string>& url) override {
        calls.push_back({"load_failed", type, message, url});
    }
    void OnConfigValidationFailed(const std::string& type, const std::string& message,
                                  const std::optional<std::string>& url) override {
        calls.push_back({"validation_failed", type, message, url});
    }
    std::vector<ListenerCall> calls;
};

// A loader that records what it was asked to download and serves whatever
// record the test gives it.
class FakeLoader final : public bfn::IExternalConfigLoader {
public:
    bfn::ConfigRecord Get() override { return record; }
    engine::Task<> Download(std::shared_ptr<bfn::ConfigInfo> configInfo) override {
        // A null configInfo, or one without a url, is recorded as a blank entry, so downloads
        // still has one entry per call.
        downloads.push_back(configInfo && configInfo->Url() ? *configInfo->Url() : std::string());
        // Completes at once and does not raise updated; a test that needs the event raises it
        // itself.
        return engine::Task<>::CompletedTask();
    }
    engine::NewSubscription AddUpdatedHandler(std::function<void()> handler) override { return updated.Add(std::move(handler)); }
    void RemoveUpdatedHandler(engine::EventToken token) override { updated.Remove(token); }

    bfn::ConfigRecord record;
    std::vector<std::string> downloads;
    engine::Event<> updated;
};

class FakeLoaderFactory final : public bfn::IExternalConfigLoaderFactory {
public:
    std::shared_ptr<bfn::IExternalConfigLoader> Create(const bfn::RemoteConfigDefinition& definition) override {
        auto loader = std::make_shared<FakeLoader>();
        // emplace keeps the first loader of a type. A second Create for that type returns a new
        // loader, while LoaderOf still gives the first.
        loaders.emplace(definition.ConfigType.Index(), loader);
        // Notes the listener held at this moment, null if none was registered yet, so a test can
        // tell whether registration came before creation.
        listenersAtCreation.push_back(listener);
        return loader;
    }
    void RegisterAnalyticsEventListener(std::shared_ptr<bfn::IRemoteConfigAnalyticsEventListener> l) override {
        listener = std::move(l);
    }
    // Gives null for a type that no loader was made for.
    std::shared_ptr<FakeLoader> LoaderOf(std::type_index type) {
        const auto it = loaders.find(type);
        return it == loaders.end() ? nullptr : it->second;
    }

    std::map<std::type_index, std::shared_ptr<FakeLoader>> loaders;
    std::shared_ptr<bfn::IRemoteConfigAnalyticsEventListener> listener;
    std::vector<std::shared_ptr<bfn::IRemoteConfigAnalyticsEventListener>> listenersAtCreation;
};

// A text kept in memory, with a save that can be made to fail.
class MemoryTextSource final : public bfn::IMutableDataSource<std::string> {
public:
    engine::NewSubscription AddUpdatedHandler(UpdatedHandler handler) override { return updated.Add(std::move(handler)); }
    void RemoveUpdatedHandler(engine::EventToken token) override { updated.Remove(token); }
    // The text and the code are passed on together, so a load can carry an error even while text
    // is set.
    bfn::ActionResult<std::string> Load() override { return bfn::ActionResult<std::string>(text, loadErrorCode); }
    bfn::ActionResult<> Save(std::optional<std::string> data) override {
        // A failing save returns before it touches text or saves, so both stay as they were.
        if (saveErrorCode != bfn::ErrorCode::None) return saveErrorCode;
        // Saving no value clears the text and still counts as a save. The updated event is not
        // raised here.
        text = std::move(data);
        ++saves;
        return bfn::ErrorCode::None;
    }

    std::optional<std::string> text;
    std::int32_t loadErrorCode = bfn::ErrorCode::None;
    std::int32_t saveErrorCode = bfn::ErrorCode::None;
    int saves = 0;
    bfn::DataUpdatedEvent<std::string> updated;
};

// The registrations most tests run on, in this order.
inline void RegisterTestConfigs() {
    bfn::RemoteConfigRegistry::Register<ChapterSet>("configs.chapter_set");
    bfn::RemoteConfigRegistry::Register<Localization>("configs.localizations", true);
    bfn::RemoteConfigRegistry::Register<Popups>("popups");
    bfn::RemoteConfigRegistry::Register<WholeDocument>("");
}

// A document every registration above accepts.
inline engine::Json ValidDocument() {
    // The nesting follows the dotted keys: "configs.chapter_set" is the chapter_set object inside
    // configs, which gives a ChapterSet with id 7.
    return engine::Json::parse(R"({
        "version": 3,
        "configs": {"chapter_set": {"id": 7}, "localizations": {"url": "https://cdn.example/loc.json"}},
        "popups": {"triggers": ["start"], "cooldown": 5}
    })");
}

}  // namespace rc_test
