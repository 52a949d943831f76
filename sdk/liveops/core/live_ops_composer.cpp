/*
 * Builds the live-ops facade from the app's information, then, when the host initialises, starts
 * the undisplayed-creatives tracker and the facade's init, in that order.
 */
#include "sdk/liveops/core/live_ops_composer.h"

#include <string>

#include "sdk/liveops/core/live_ops_proxy.h"
#include "sdk/liveops/creatives/undisplayed_creatives.h"

namespace bfn {

LiveOpsComposer::LiveOpsComposer(std::shared_ptr<IAppInfoProvider> appInfoProvider) {
    // An absent app id is passed on as empty text, so the proxy gets a string either way.
    const auto proxy = std::make_shared<liveops::HostLiveOpsProxy>(static_cast<int>(appInfoProvider->Environment()),
                                                                   appInfoProvider->AppId().value_or(std::string()));
    _liveOps = std::make_shared<liveops::LiveOps>(appInfoProvider->InstallId().value_or(std::string()), proxy, nullptr,
                                                  nullptr);
}

void LiveOpsComposer::Initialize() { InitializeAsync().Forget(); }

engine::Task<> LiveOpsComposer::InitializeAsync() {
    // A composer made through the protected constructor holds no facade, so its initialisation
    // completes at once.
    if (!_liveOps) co_return;
    // The coroutine keeps its own reference, so the facade stays alive across the await below even
    // if the composer releases its own.
    const auto liveOps = _liveOps;
    // Started first: it waits for this init, then reports what earlier
    // runs received and never showed.
    if (const auto& locator = liveOps->ServiceLocator()) {
        _undisplayedCreativesTracker = std::make_shared<liveops::UndisplayedCreativesTracker>(
            locator->GetService<ILoggerFactory>(), locator->GetService<liveops::ITriggersFacade>(),
            locator->GetService<liveops::IDataCache<liveops::CreativesCache>>(), liveOps->InitRequestHandler()->RequestToken());
        _undisplayedCreativesTracker->TrackUndisplayedCreatives();
    }
    co_await liveOps->Init();
}

}  // namespace bfn
