/*
 * Runs the library's own record registrations, here the debug config's alone.
 */
#include "sdk/core/remote_config/sdk_remote_config_registrars.h"

#include "sdk/core/app_info/debug_config.h"

namespace bfn {

void SdkRemoteConfigRegistrars::RegisterAll() { DebugConfigRegistrar::RegisterRemoteConfig(); }

}  // namespace bfn
