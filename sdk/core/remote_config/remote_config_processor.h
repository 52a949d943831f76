#pragma once

#include <string_view>

#include "sdk/core/remote_config/config_type_map.h"
#include "sdk/core/remote_config/processed_configs.h"
#include "sdk/core/remote_config/remote_config_definition.h"
#include "sdk/core/remote_config/remote_config_result.h"

namespace bfn {

// Turns one remote-configuration document into the records of every
// registered type. Keeps no state of its own.
struct RemoteConfigProcessor {
    static const ConfigTypeMap<RemoteConfigDefinition>& RegisteredConfigs();

    // One required record that is missing, or one record that does not
    // convert (or, with `validate`, does not pass its checks), rejects the
    // whole document; the error lists every problem found, one per line, in
    // registration order. A member present with JSON null gives its type no
    // entry at all. With `processExternalConfigInfo`, every type derived from
    // ConfigInfo is taken as a file reference, not only tokens that look like
    // one.
    static RemoteConfigResult<ProcessedConfigs> ProcessConfigs(std::string_view configJson, bool validate,
                                                               bool processExternalConfigInfo);

    // The token at the member path, or nullptr when a member along it is
    // missing; the empty key gives the whole document.
    static const engine::Json* FindToken(const engine::Json& document, std::string_view key);

    // An object whose members are exactly "url", or exactly "url" and
    // "manifest_url".
    static bool LooksLikeExternalReference(const engine::Json& token);
};

}  // namespace bfn
