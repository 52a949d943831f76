/*
 * Filters events by name and passes those on the allow list to AppsFlyer through the proxy.
 * Initialize must run before events are sent, or the set holds only what was put into it directly.
 */
#include "sdk/analytics/sinks/appsflyer_analytics_sink.h"

#include <string_view>
#include <utility>

#include "engine/text/invariant_text.h"

namespace bfn {

namespace {

// Trims "_" and spaces at both ends, joins words with "_" and drops
// apostrophes: "_Player's Level Up_" becomes "Players_Level_Up".
std::string NormaliseEventName(std::string_view name) {
    // A name made only of underscores and spaces, or an empty one, gives an empty result, which
    // SendEvent drops.
    const auto first = name.find_first_not_of("_ ");
    if (first == std::string_view::npos) return {};
    const auto last = name.find_last_not_of("_ ");
    name = name.substr(first, last - first + 1);
    std::string normalised;
    normalised.reserve(name.size());
    // Characters are handled one by one, so inner runs are not merged: "Level  Up" with two spaces
    // becomes "Level__Up".
    for (const char c : name) {
        if (c == '\'') continue;
        normalised += c == ' ' ? '_' : c;
    }
    return normalised;
}

}  // namespace

AppsFlyerAnalyticsSink::AppsFlyerAnalyticsSink(std::shared_ptr<IAnalyticsProxy> proxy) : _proxy(std::move(proxy)) {}

void AppsFlyerAnalyticsSink::Initialize() {
    if (const auto config = _proxy->GetConfigData()) {
        // A present list wins even when empty, and it replaces the set. The text form below adds
        // to the set instead.
        if (const auto& allowlist = config->AppsflyerEventAllowlist()) {
            EventWhitelist = std::set<std::string>(allowlist->begin(), allowlist->end());
        } else if (const auto& whitelist = config->AppsflyerEventWhitelist(); whitelist && !whitelist->empty()) {
            // The pieces are taken as written, blanks included.
            std::string_view rest = *whitelist;
            // Cuts one piece per round, the last one having no comma after it: "a,,b" yields "a",
            // an empty piece and "b".
            for (;;) {
                const auto comma = rest.find(',');
                EventWhitelist.emplace(rest.substr(0, comma));
                if (comma == std::string_view::npos) break;
                rest.remove_prefix(comma + 1);
            }
        }
    }
    // The flag is shared by all instances and set only after the call returns, so a start that
    // throws can be tried again.
    if (!_isInitialized) {
        _proxy->InitAppsFlyer();
        _isInitialized = true;
    }
}

void AppsFlyerAnalyticsSink::SendEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) {
    const std::string name = NormaliseEventName(analyticsEvent->Name);
    // Lower case serves the lookup only: "Level Up" is looked up as "level_up" but sent as
    // "Level_Up".
    if (name.empty() || !EventWhitelist.contains(engine::ToLowerInvariant(name))) return;
    _proxy->SendAppsFlyerEvent(name);
}

}  // namespace bfn
