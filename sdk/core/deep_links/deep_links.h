#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "sdk/core/deep_links/deep_link_info.h"
#include "sdk/core/deep_links/deep_links_analytics.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

class DeepLinksDebug;

struct DeepLinksConstants {
    static constexpr const char* LogTag = "DeepLinks";
    static constexpr const char* AnalyticsScreenName = "deeplink";
};

// Turns short links into full ones (the attribution service does, in the
// game). Completes on the main thread; a failure fails the task.
class IDeepLinksResolver {
public:
    virtual ~IDeepLinksResolver() = default;
    virtual engine::Task<std::string> ResolveDeepLink(std::string url) = 0;
};

class IDeepLinks {
public:
    using DeepLinkActivatedHandler = std::function<void(const DeepLinkInfo&)>;

    virtual ~IDeepLinks() = default;
    // The new handler hears the last link at once, if there was one; the
    // first handler of the run also starts the launch link's processing.
    virtual engine::NewSubscription AddDeepLinkActivatedHandler(DeepLinkActivatedHandler handler) = 0;
    virtual void RemoveDeepLinkActivatedHandler(engine::EventToken token) = 0;
    // Links processed afterwards go through it; none turns resolving off.
    virtual void SetDeepLinksResolver(std::shared_ptr<IDeepLinksResolver> resolver) = 0;
};

struct LoggerFactoryExtensions {
    static std::shared_ptr<ILogger<>> GetDeepLinksLogger(ILoggerFactory& loggerFactory) {
        return loggerFactory.GetLogger(LogTags{"BFNSDK", DeepLinksConstants::LogTag});
    }
};

// Receives the links that open the app, resolves them, reports them to
// analytics and hands each one, parsed, to every listener. Links that
// arrive with nobody listening are not lost: the last one is replayed to
// each new listener. Main thread only, apart from adding and removing
// listeners.
class DeepLinks final : public IDeepLinks {
public:
    DeepLinks(std::shared_ptr<IDeepLinksAnalytics> analytics, ILoggerFactory& loggerFactory);
    ~DeepLinks() override;

    DeepLinks(const DeepLinks&) = delete;
    DeepLinks& operator=(const DeepLinks&) = delete;

    engine::NewSubscription AddDeepLinkActivatedHandler(DeepLinkActivatedHandler handler) override;
    void RemoveDeepLinkActivatedHandler(engine::EventToken token) override;
    void SetDeepLinksResolver(std::shared_ptr<IDeepLinksResolver> resolver) override;

    // Starts processing the link and returns at once.
    void ProcessDeeplink(const std::string& url);
    // Never fails: a failure of any step is written to the engine's exception
    // log and the link is dropped.
    engine::Task<> ProcessDeeplinkAsync(std::string url);

private:
    // What a link in flight needs, shared so that it outlives this object.
    struct State {
        std::shared_ptr<IDeepLinksAnalytics> analytics;
        std::shared_ptr<ILogger<>> logger;
        std::shared_ptr<IDeepLinksResolver> deepLinksResolver;
        bool isColdStartProcessed = false;
        std::optional<DeepLinkInfo> lastProcessedLink;
        engine::ThreadSafeEvent<const DeepLinkInfo&> WarmDeepLinkActivated;
    };

    static engine::Task<> ProcessDeeplinkAsync(std::shared_ptr<State> state, std::string url);
    static void TriggerDeeplink(State& state, const std::string& url);

    std::shared_ptr<State> _state;
    std::shared_ptr<DeepLinksDebug> _debug;
    engine::Subscription _linkOpened;
};

}  // namespace bfn
