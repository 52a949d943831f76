/*
 * Fetches the advertising id through a Java class and answers the callbacks waiting for it.
 * RequestAdvertisingId queues the callback first, then either delivers a cached result within the
 * call or asks for one that comes back later as a message to the receiver object. Deliver and
 * DeliverError turn that text into an id and a flag, and Answer empties the queue with them. A
 * request leaves _pending answered, cancelled or failed, the last two through Drop.
 */
#include "sdk/ads/advertising_id/android_advertising_id_plugin.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "engine/platform/platform_plugins.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "sdk/ads/advertising_id/advertising_id_constants.h"

namespace bfn {

namespace {

std::string Lower(std::string text) {
    // std::tolower is defined only for EOF and values an unsigned char can hold, so a negative
    // char has to be converted first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

AndroidAdvertisingIdPlugin::AndroidAdvertisingIdPlugin(std::shared_ptr<ILogger<>> logger)
    : _logger(std::move(logger)) {}

AndroidAdvertisingIdPlugin::~AndroidAdvertisingIdPlugin() = default;

void AndroidAdvertisingIdPlugin::RequestAuthorization(AuthorizationCallback callback) {
    if (callback) callback(AuthorizationStatus::Authorized);
}

// Splits at the first ";": "abc;TRUE" gives ("abc", true), while ";true", "abc" and "abc;true;x"
// give nothing, the last because its flag is read as "true;x".
std::optional<std::pair<std::string, bool>> AndroidAdvertisingIdPlugin::ParseResult(const std::string& text) {
    const std::size_t separator = text.find(';');
    if (separator == std::string::npos || separator == 0) return std::nullopt;
    const std::string flag = Lower(text.substr(separator + 1));
    if (flag != "true" && flag != "false") return std::nullopt;
    return std::make_pair(text.substr(0, separator), flag == "true");
}

void AndroidAdvertisingIdPlugin::RequestAdvertisingId(AdvertisingIdCallback callback,
                                                      engine::CancellationToken cancellationToken) {
    if (cancellationToken.IsCancellationRequested()) return;
    // Looked up before the callback is queued, so a throw here leaves no entry behind.
    engine::PluginClassHandle plugin = engine::PlatformPlugins::FindClass(PluginClassName);
    const std::uint64_t id = _nextId++;
    // An empty callback is not queued, yet the plug-in is still asked.
    if (callback) {
        _pending.push_back(Pending{id, std::move(callback), {}});
        _pending.back().registration = cancellationToken.Register([this, id] { Drop(id); });
    }
    try {
        const std::optional<std::string> cached = plugin.CallStatic<std::optional<std::string>>("getCachedAdvertisingId");
        if (cached && !cached->empty()) {
            plugin.Release();
            // The cached result goes to whatever is waiting, earlier requests included, before
            // this method returns.
            Deliver(*cached);
            return;
        }
        EnsureReceiver();
        plugin.CallStatic("getAdvertisingId");
    } catch (...) {
        // The caller learns of the failure from the exception; its callback
        // must not fire later as well.
        plugin.Release();
        Drop(id);
        throw;
    }
    plugin.Release();
}

void AndroidAdvertisingIdPlugin::EnsureReceiver() {
    if (_receiver.Get()) return;
    engine::SceneObject* object = engine::SceneObject::Create(AdvertisingIdPluginCallback::ObjectName);
    // Kept across scene loads, since the answer may arrive after the scene that asked for it is
    // gone.
    engine::SceneManager::DontDestroyOnLoad(object);
    auto* receiver = object->AddComponent<AdvertisingIdPluginCallback>();
    _receiver = receiver;
    _successSubscription = receiver->Success.Add([this](const std::string& text) { Deliver(text); });
    _errorSubscription = receiver->Error.Add([this](const std::string& text) { DeliverError(text); });
}

void AndroidAdvertisingIdPlugin::Deliver(const std::string& text) {
    const auto result = ParseResult(text);
    if (!result) {
        if (const ILogHandler* warning = _logger->Warning())
            warning->Log("Unreadable advertising-id result \"" + text + "\"; using the zero id");
        Answer(AdvertisingIdConstants::ZeroAdvertisingId, false);
        return;
    }
    // The flag means the opposite of the callback's trackingEnabled: "abc;false" answers "abc"
    // with true, and "abc;true" answers the zero id with false.
    const auto& [advertisingId, limitAdTracking] = *result;
    if (limitAdTracking)
        Answer(AdvertisingIdConstants::ZeroAdvertisingId, false);
    else
        Answer(advertisingId, true);
}

void AndroidAdvertisingIdPlugin::DeliverError(const std::string& text) {
    if (const ILogHandler* warning = _logger->Warning())
        warning->Log("The advertising-id plug-in reported an error \"" + text + "\"; using the zero id");
    Answer(AdvertisingIdConstants::ZeroAdvertisingId, false);
}

void AndroidAdvertisingIdPlugin::Answer(const std::string& advertisingId, bool trackingEnabled) {
    // Taken out first: a callback may lead to a new request, which then
    // waits for the next result.
    std::vector<Pending> answered = std::move(_pending);
    _pending.clear();
    for (Pending& pending : answered) {
        // Ended before the callback runs, so cancelling the token from inside the callback no
        // longer leads to Drop for this request.
        pending.registration.Dispose();
        try {
            pending.callback(advertisingId, trackingEnabled);
        } catch (const std::exception& e) {
            // A result arrives inside the engine's message delivery, which
            // must go on for the other requests.
            if (const ILogHandler* error = _logger->Error())
                error->Log(std::string("An advertising-id callback failed: ") + e.what());
        }
    }
}

// Searches by id because positions shift as entries leave. An id already answered, or never queued
// for want of a callback, is not found and nothing happens.
void AndroidAdvertisingIdPlugin::Drop(std::uint64_t id) {
    const auto it = std::find_if(_pending.begin(), _pending.end(), [id](const Pending& p) { return p.id == id; });
    if (it == _pending.end()) return;
    // Kept alive to the end of this call: Drop may run inside the
    // registration's own callback.
    Pending dropped = std::move(*it);
    _pending.erase(it);
}

}  // namespace bfn
