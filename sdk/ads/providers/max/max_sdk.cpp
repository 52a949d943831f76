/*
 * Names the MAX error codes and holds the one shared SDK back-end, created on first use.
 */
#include "sdk/ads/providers/max/max_sdk.h"

#include <utility>

#include "sdk/ads/providers/max/desktop_max_sdk.h"

namespace bfn {

std::string MaxErrorCodeName(MaxErrorCode code) {
    switch (code) {
        case MaxErrorCode::Unspecified: return "Unspecified";
        case MaxErrorCode::NoFill: return "NoFill";
        case MaxErrorCode::NetworkError: return "NetworkError";
        case MaxErrorCode::NetworkTimeout: return "NetworkTimeout";
        case MaxErrorCode::AdLoadFailed: return "AdLoadFailed";
        case MaxErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
    }
    // Reached only by a value outside the enum: 42 gives "42".
    return std::to_string(static_cast<int>(code));
}

std::shared_ptr<IMaxSdk> MaxSdk::Instance() {
    // Also runs after a reset or a null SetInstance; holders of the earlier pointer keep the old
    // back-end.
    if (!_instance) _instance = std::make_shared<DesktopMaxSdk>();
    return _instance;
}

void MaxSdk::SetInstance(std::shared_ptr<IMaxSdk> sdk) { _instance = std::move(sdk); }

}  // namespace bfn
