#pragma once

#include <string>

#include "engine/core/subscription.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "foundation/flow/flow_item_ctrl.h"

namespace lexiburst {

// The leaderboards' introduction in the menu's flow: a hint on the
// leaderboards button, the panel's explanation, then a hint back onto the
// chapters button, whose tap ends it. It runs once, even when interrupted.
class LeaderboardSurfacingFlowItemCtrl : public FlowItemCtrl {
public:
    engine::Ref<engine::SceneObject> leaderboardsButton;
    engine::Ref<engine::SceneObject> chaptersButton;

    std::string FlowId() const override;
    bool FlowItemPending() const override;

protected:
    void OnStartFlowItem() override;
    void OnFinishFlowItem() override { _closed.Reset(); }
    void OnDestroy() override { _closed.Reset(); }

private:
    void OnExplanationClosed();

    engine::Subscription _closed;
};

}  // namespace lexiburst
