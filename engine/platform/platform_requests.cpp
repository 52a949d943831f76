#include "engine/platform/platform_requests.h"

#include <fstream>

#include "engine/core/reset_registry.h"

namespace engine {

namespace {

struct State {
    PlatformRequests::UrlHandler urlHandler;
    std::optional<std::string> deviceIdentifier;
};

State& GetState() {
    static State state;
    return state;
}

const bool kResetRegistered = ResetRegistry::Register([] { GetState() = State{}; });

}  // namespace

void PlatformRequests::OpenURL(const std::string& url) {
    // Copied: the handler may install another one while it runs.
    const UrlHandler handler = GetState().urlHandler;
    if (handler) handler(url);
}

void PlatformRequests::SetUrlHandler(UrlHandler handler) { GetState().urlHandler = std::move(handler); }

std::string PlatformRequests::DeviceUniqueIdentifier() {
    if (const auto& set = GetState().deviceIdentifier) return *set;
    std::ifstream in("/etc/machine-id");
    std::string id;
    if (in) std::getline(in, id);
    return id;
}

void PlatformRequests::SetDeviceUniqueIdentifier(std::optional<std::string> identifier) {
    GetState().deviceIdentifier = std::move(identifier);
}

}  // namespace engine
