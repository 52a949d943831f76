#pragma once

namespace bfn {

// Puts the service library's own record types into the remote-config
// registry, as the game's registrars do for the game's records. Start-up
// runs both once, before the remote-config provider first reads its
// documents: a record asked for before its type is registered is logged as
// an error and can never come from the server.
struct SdkRemoteConfigRegistrars {
    static void RegisterAll();
};

}  // namespace bfn
