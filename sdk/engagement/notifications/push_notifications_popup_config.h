#pragma once

#include "engine/json/json_fwd.h"
#include "sdk/core/remote_config/remote_config_registry.h"

namespace bfn {

// Read from the top level of the remote configuration: whether an explainer
// runs before the system's permission request.
class PushNotificationsPopupConfig {
public:
    static constexpr const char* Key = "";

    bool IsExplainerPopupEnabled() const { return _isExplainerPopupEnabled; }

    static const engine::JsonFieldTable<PushNotificationsPopupConfig>& JsonFields();

private:
    bool _isExplainerPopupEnabled = false;
};

struct PushNotificationsPopupConfigRegistrar {
    // Before remote configuration first reads its documents. Not required.
    static void RegisterRemoteConfig() {
        RemoteConfigRegistry::Register<PushNotificationsPopupConfig>(PushNotificationsPopupConfig::Key, false);
    }
};

}  // namespace bfn
