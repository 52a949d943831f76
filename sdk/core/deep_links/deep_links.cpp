#include "sdk/core/deep_links/deep_links.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/app_links.h"
#include "sdk/core/deep_links/deep_links_debug.h"

namespace bfn {

DeepLinks::DeepLinks(std::shared_ptr<IDeepLinksAnalytics> analytics, ILoggerFactory& loggerFactory)
    : _state(std::make_shared<State>()) {
    _state->logger = LoggerFactoryExtensions::GetDeepLinksLogger(loggerFactory);
    _state->analytics = std::move(analytics);
    _state->isColdStartProcessed = false;
    _linkOpened = engine::AppLinks::AddOpenedHandler(
        [state = std::weak_ptr<State>(_state)](const std::string& url) {
            if (auto alive = state.lock()) ProcessDeeplinkAsync(std::move(alive), url).Forget();
        });
    _debug = std::make_shared<DeepLinksDebug>(*this);
    _debug->Register();
}

DeepLinks::~DeepLinks() = default;

engine::NewSubscription DeepLinks::AddDeepLinkActivatedHandler(DeepLinkActivatedHandler handler) {
    const bool given = static_cast<bool>(handler);
    const DeepLinkActivatedHandler replay = handler;
    engine::NewSubscription subscription = _state->WarmDeepLinkActivated.Add(std::move(handler));
    if (given && _state->lastProcessedLink) {
        // A copy: the handler may itself bring in a newer link.
        const DeepLinkInfo last = *_state->lastProcessedLink;
        try {
            replay(last);
        } catch (...) {
            // A failing listener must not stop the subscription, nor the
            // launch link's processing below.
            engine::Log::Exception(std::current_exception());
        }
    }
    if (!_state->isColdStartProcessed) {
        _state->isColdStartProcessed = true;
        const std::string launchUrl = engine::AppLinks::LaunchUrl();
        if (!launchUrl.empty()) ProcessDeeplink(launchUrl);
    }
    return subscription;
}

void DeepLinks::RemoveDeepLinkActivatedHandler(engine::EventToken token) { _state->WarmDeepLinkActivated.Remove(token); }

void DeepLinks::SetDeepLinksResolver(std::shared_ptr<IDeepLinksResolver> resolver) {
    _state->deepLinksResolver = std::move(resolver);
}

void DeepLinks::ProcessDeeplink(const std::string& url) { ProcessDeeplinkAsync(url).Forget(); }

engine::Task<> DeepLinks::ProcessDeeplinkAsync(std::string url) { return ProcessDeeplinkAsync(_state, std::move(url)); }

engine::Task<> DeepLinks::ProcessDeeplinkAsync(std::shared_ptr<State> state, std::string url) {
    try {
        if (const auto* info = state->logger->Info()) info->Log("Processing deeplink url " + url);
        std::string link = url;
        if (const std::shared_ptr<IDeepLinksResolver> resolver = state->deepLinksResolver) {
            engine::Task<std::string> resolving = resolver->ResolveDeepLink(url);
            link = co_await resolving;
        }
        TriggerDeeplink(*state, link);
    } catch (...) {
        engine::Log::Exception(std::current_exception());
    }
}

void DeepLinks::TriggerDeeplink(State& state, const std::string& url) {
    if (const auto* info = state.logger->Info()) info->Log("Short link resolved " + url);
    if (state.analytics) state.analytics->SendDeepLinkOpenedEvent(url, DeepLinksConstants::AnalyticsScreenName);
    // Parsed before it replaces the last link, so a bad link leaves it as it was.
    const DeepLinkInfo link(url);
    state.lastProcessedLink = link;
    state.WarmDeepLinkActivated.Raise(link);
}

}  // namespace bfn
