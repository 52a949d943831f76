#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/json/json_fwd.h"
#include "sdk/analytics/pipeline/analytics_proxy.h"
#include "sdk/core/remote_config/remote_config_registry.h"

namespace bfn {

// The Firebase settings under "firebase_config": the events Firebase may
// receive. Without remote values there is no allow list.
class HostFirebaseConfig final : public IFirebaseConfig {
public:
    static constexpr const char* Key = "firebase_config";

    const std::optional<std::set<std::string>>& EventAllowlist() const override { return _eventAllowlist; }

    static const engine::JsonFieldTable<HostFirebaseConfig>& JsonFields();

private:
    std::optional<std::set<std::string>> _eventAllowlist;
};

struct HostFirebaseConfigRegistrar {
    // Before remote configuration first reads its documents. Not required.
    static void RegisterRemoteConfig() {
        RemoteConfigRegistry::Register<HostFirebaseConfig>(HostFirebaseConfig::Key, false);
    }
};

}  // namespace bfn
