#pragma once

#include <memory>

#include "engine/tasks/task.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/liveops/core/live_ops.h"

namespace bfn {

namespace liveops {
class UndisplayedCreativesTracker;
}

// The live-ops client's place in the host: it builds the facade with the
// app's information and starts the init at the host's initialisation.
class LiveOpsComposer : public IHostComposer {
public:
    explicit LiveOpsComposer(std::shared_ptr<IAppInfoProvider> appInfoProvider);

    virtual std::shared_ptr<liveops::LiveOps> LiveOps() const { return _liveOps; }

    // Starts the init and does not wait for it.
    void Initialize() override;
    engine::Task<> InitializeAsync();

protected:
    // For composers that stand in for this one: builds nothing.
    LiveOpsComposer() = default;

private:
    std::shared_ptr<liveops::LiveOps> _liveOps;
    std::shared_ptr<liveops::UndisplayedCreativesTracker> _undisplayedCreativesTracker;
};

}  // namespace bfn
