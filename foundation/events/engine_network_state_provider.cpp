#include "foundation/events/engine_network_state_provider.h"

namespace lexiburst {

void EngineNetworkStateProvider::Initialize() {
    // A second start would poll twice as often.
    if (_polling.IsRunning()) return;
    isCheckingConnection = true;
    _polling = StartRoutine(Poll());
}

void EngineNetworkStateProvider::Dispose() { isCheckingConnection = false; }

bool EngineNetworkStateProvider::IsConnected() const {
    return cachedInternetReachability != engine::NetworkReachability::NotReachable;
}

void EngineNetworkStateProvider::Check() {
    const engine::NetworkReachability current = engine::PlatformReachability::Read();
    if (current == cachedInternetReachability) return;
    cachedInternetReachability = current;
    // The value reported is the one now cached, so listeners and IsConnected
    // always agree.
    _internetReachabilityChanged.Raise(current);
}

engine::Routine EngineNetworkStateProvider::Poll() {
    while (isCheckingConnection) {
        Check();
        co_await engine::WaitForSeconds{connectionCheckInterval};
    }
}

}  // namespace lexiburst
