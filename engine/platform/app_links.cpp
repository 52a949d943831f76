/*
 * Holds the launch link and the handlers for later links in one shared state, which a reset
 * empties of both.
 */
#include "engine/platform/app_links.h"

#include <utility>

#include "engine/core/reset_registry.h"

namespace engine {

namespace {

struct State {
    std::string launchUrl;
    Event<const std::string&> opened;
};

State& GetState() {
    static State state;
    return state;
}

const bool kResetRegistered = ResetRegistry::Register([] {
    GetState().launchUrl.clear();
    GetState().opened.Clear();
});

}  // namespace

// Returns a reference into the shared state, so a later SetLaunchUrl or reset changes what the
// caller sees.
const std::string& AppLinks::LaunchUrl() { return GetState().launchUrl; }

void AppLinks::SetLaunchUrl(std::string url) { GetState().launchUrl = std::move(url); }

// The link isn't stored: a handler added afterwards won't receive it, and LaunchUrl stays the
// same.
void AppLinks::Open(const std::string& url) { GetState().opened.Raise(url); }

NewSubscription AppLinks::AddOpenedHandler(OpenedHandler handler) { return GetState().opened.Add(std::move(handler)); }

void AppLinks::RemoveOpenedHandler(EventToken token) { GetState().opened.Remove(token); }

}  // namespace engine
