#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "foundation/widgets/node_path_ctrl.h"

namespace lexiburst {

// One tier on the league path; the player's tier stands out larger.
class LeagueNodePathCtrl : public NodePathCtrl {
public:
    engine::Vector3 focusedScale{1.2f, 1.2f, 1.0f};
    engine::Ref<engine::SceneObject> content;
    // Shows the tier's badge; optional.
    engine::Ref<engine::Image> icon;
    std::string leagueID;

    void SetFocused(bool focused);
    bool focused() const { return _focused; }

private:
    bool _focused = false;
};

}  // namespace lexiburst
