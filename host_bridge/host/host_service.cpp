/*
 * Remembers the host builder in a static reference and waits for its bring-up before handing it
 * out.
 */
#include "host_bridge/host/host_service.h"

namespace lexiburst {

engine::Task<HostBuilder*> IHostService::GetHostAsync() {
    if (lexiburst::HostBuilder* stored = _hostBuilder.Get(); stored && stored->IsInitialized()) co_return stored;
    if (!_hostBuilder) _hostBuilder = engine::Ref<lexiburst::HostBuilder>(lexiburst::HostBuilder::Instance());
    const engine::Ref<lexiburst::HostBuilder> builder = _hostBuilder;
    if (!builder) co_return nullptr;
    co_await builder->WaitForInitialization();
    // Null if the builder was destroyed during the wait.
    co_return builder.Get();
}

}  // namespace lexiburst
