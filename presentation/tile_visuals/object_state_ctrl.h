#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

// Several mechanic controllers of one cell or tile may want the same object
// shown or hidden. They vote; Apply settles each voted object once, and a
// single vote to hide wins over any number of votes to show.
class ObjectStateCtrl : public engine::Behaviour {
public:
    void VoteObjectState(engine::SceneObject* object, bool shouldBeActive);
    // Sets each voted object that still exists, then forgets every vote.
    void Apply();

private:
    struct Votes {
        engine::Ref<engine::SceneObject> object;
        const engine::SceneObject* identity = nullptr;
        int disableVotes = 0;
    };
    // In the order first voted; the dirty objects are exactly these.
    std::vector<Votes> _votes;
};

}  // namespace lexiburst
