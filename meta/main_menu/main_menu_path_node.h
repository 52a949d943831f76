#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "foundation/widgets/node_path_ctrl.h"

namespace lexiburst {

// A node of the main menu's path, with the segments to its neighbours.
class MainMenuPathNode : public engine::Behaviour {
public:
    engine::Ref<NodePathCtrl> nodePath;
};

}  // namespace lexiburst
