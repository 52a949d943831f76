#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "sdk/ads/advertising_id/advertising_id_plugin.h"
#include "sdk/ads/advertising_id/advertising_id_plugin_callback.h"
#include "sdk/core/logging/logger.h"

namespace bfn {

// The publisher's Java plug-in "com.brightfen.GoogleAdvertisingIdPlugin":
// its cached result at once when it has one, else an answer by message to
// the object "AdvertisingIdPluginCallback" (made on the first such request
// and kept for the rest of the run). A result is the id and the limit-ad-
// tracking flag joined by ";". Every request waiting when a result arrives
// gets it, so overlapping fetches all end with the one answer. Main thread.
class AndroidAdvertisingIdPlugin final : public IAdvertisingIdPlugin {
public:
    static constexpr const char* PluginClassName = "com.brightfen.GoogleAdvertisingIdPlugin";

    explicit AndroidAdvertisingIdPlugin(std::shared_ptr<ILogger<>> logger);
    ~AndroidAdvertisingIdPlugin() override;

    AuthorizationStatus Status() const override { return AuthorizationStatus::Authorized; }
    void RequestAuthorization(AuthorizationCallback callback) override;
    void RequestAdvertisingId(AdvertisingIdCallback callback, engine::CancellationToken cancellationToken = {}) override;

    // Requests waiting for a result.
    std::size_t PendingCount() const { return _pending.size(); }

    // The id and the limit-ad-tracking flag of a result text; none when the
    // text is not an id, ";" and "true" or "false" (in any case).
    static std::optional<std::pair<std::string, bool>> ParseResult(const std::string& text);

private:
    struct Pending {
        std::uint64_t id = 0;
        AdvertisingIdCallback callback;
        engine::CancellationTokenRegistration registration;
    };

    void EnsureReceiver();
    void Deliver(const std::string& text);
    void DeliverError(const std::string& text);
    void Answer(const std::string& advertisingId, bool trackingEnabled);
    void Drop(std::uint64_t id);

    std::shared_ptr<ILogger<>> _logger;
    std::vector<Pending> _pending;
    std::uint64_t _nextId = 1;
    engine::Ref<AdvertisingIdPluginCallback> _receiver;
    engine::Subscription _successSubscription;
    engine::Subscription _errorSubscription;
};

}  // namespace bfn
