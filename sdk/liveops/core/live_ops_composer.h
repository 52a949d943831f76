#pragma once

#include <memory>

#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/lifecycle/host_composer.h"

namespace bfn {

// The live-ops service as the game reaches it.
class ILiveOps {
public:
    virtual ~ILiveOps() = default;
};

// The live-ops module's place in the host. Until the live-ops client lands it
// builds nothing and hands out no service.
class LiveOpsComposer : public IHostComposer {
public:
    explicit LiveOpsComposer(std::shared_ptr<IAppInfoProvider> /*appInfoProvider*/) {}

    virtual std::shared_ptr<ILiveOps> LiveOps() const { return nullptr; }
};

}  // namespace bfn
