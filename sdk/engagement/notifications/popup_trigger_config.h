#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "sdk/core/remote_config/remote_config_registry.h"

namespace bfn {

class PopupTrigger {
public:
    // The counts at which a popup shows: both lists must hold their counter.
    class Condition {
    public:
        std::optional<std::vector<std::int32_t>> _appStarts;
        std::optional<std::vector<std::int32_t>> _gameStarts;

        static const engine::JsonFieldTable<Condition>& JsonFields();
    };

    std::optional<std::vector<Condition>> _conditions;

    static const engine::JsonFieldTable<PopupTrigger>& JsonFields();
};

// The remote record "popups": the order in which start-up popups are
// considered and, per popup name, when each shows.
class PopupTriggerConfig {
public:
    static constexpr const char* Key = "popups";

    std::optional<std::vector<std::string>> _order;
    std::optional<std::map<std::string, std::shared_ptr<PopupTrigger>>> _triggers;

    static const engine::JsonFieldTable<PopupTriggerConfig>& JsonFields();
};

struct PopupTriggerConfigExtensions {
    // Listed in the order, with a trigger that has at least one condition.
    static bool IsPopupConfigured(const std::shared_ptr<PopupTriggerConfig>& config, const std::string& popupName);
};

struct PopupTriggerConfigRegistrar {
    // Before remote configuration first reads its documents. Not required.
    static void RegisterRemoteConfig() { RemoteConfigRegistry::Register<PopupTriggerConfig>(PopupTriggerConfig::Key, false); }
};

}  // namespace bfn
