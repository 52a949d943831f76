#pragma once

#include <map>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "foundation/singletons/singleton.h"
#include "mechanics/butterfly/butterfly_ctrl.h"

namespace lexiburst {

class ButterflyGridItemCtrl;

// Pairs each butterfly (by its mechanic's guid) with its flying body. Tiles
// report where their butterfly sits while the board's data is applied; the
// latest report per butterfly wins, and once the data is applied each body
// is sent to its tile.
class ButterflyOrchestrator : public Singleton<ButterflyOrchestrator> {
public:
    engine::Ref<ButterflyPoolCtrl> butterflyPoolCtrl;

    void AddButterflyRefresh(const std::string& guid, ButterflyGridItemCtrl* gridCtrl);
    // The active body, or one taken from the pool for the guid; nullptr when
    // the pool yields none.
    ButterflyCtrl* GetButterfly(const std::string& guid);
    ButterflyCtrl* GetExistingButterflyOnly(const std::string& guid) const;
    void RemoveActiveButterfly(const std::string& guid);
    void AddActiveButterfly(const std::string& guid, ButterflyCtrl* body);
    ButterflyCtrl* GetButterflyFromPool();
    void HandleQueuedRequests();
    void LaunchAllButterflies();
    void FlyAllButterfliesToTargets();
    engine::Routine QueueRefreshesUntilReadyToProcess();

    std::size_t activeCount() const { return _activeButterflies.size(); }
    std::size_t queuedCount() const { return _latestRefreshes.size(); }

protected:
    void OnEnable() override;

private:
    std::map<std::string, engine::Ref<ButterflyCtrl>> _activeButterflies;
    std::map<std::string, engine::Ref<ButterflyGridItemCtrl>> _latestRefreshes;
    bool _processedInitialBoardRefreshes = false;
};

}  // namespace lexiburst
