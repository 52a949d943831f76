/*
 * Looks the device's identifier up in the packaged list and caches both the list and the answer in
 * the struct's statics, until the registered reset clears them.
 */
#include "host_bridge/host/has_offline_debug_idfv.h"

#include <exception>
#include <optional>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/platform/platform_requests.h"
#include "engine/resources/resources.h"

namespace lexiburst {

namespace {

// Null stands for every failure: no resource, text that does not convert, or an exception, which
// alone is logged here.
std::shared_ptr<OfflineDebugIDFVsContainer> LoadContainer() {
    const std::optional<std::string> text = engine::Resources::LoadText(HasOfflineDebugIdfv::ContainerPath());
    if (!text) return nullptr;
    try {
        auto container = std::make_shared<OfflineDebugIDFVsContainer>();
        if (!engine::FromJsonText(*text, *container)) return nullptr;
        return container;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[HasOfflineDebugIdfv] The debug device list is not valid: ") + e.what());
        return nullptr;
    }
}

}  // namespace

bool HasOfflineDebugIdfv::Execute() {
    // A loaded list marks the answer as worked out, so a cached false counts too.
    if (_container) return debugEnabled;
    auto container = LoadContainer();
    if (!container) return false;
    _container = std::move(container);
    const std::string device = engine::PlatformRequests::DeviceUniqueIdentifier();
    // A device that reports no identifier is on no list.
    debugEnabled = !device.empty() && _container->Contains(device);
    return debugEnabled;
}

}  // namespace lexiburst
