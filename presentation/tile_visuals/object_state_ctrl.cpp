/*
 * Collects show and hide votes per scene object and settles them in one pass, so the order of the
 * votes does not matter.
 */
#include "presentation/tile_visuals/object_state_ctrl.h"

#include <algorithm>

namespace lexiburst {

void ObjectStateCtrl::VoteObjectState(engine::SceneObject* object, bool shouldBeActive) {
    if (!object) return;
    // An address can be reused after its object is destroyed, so a match also needs the entry's
    // reference to be alive.
    auto entry = std::find_if(_votes.begin(), _votes.end(),
                              [object](const Votes& votes) { return votes.identity == object && votes.object; });
    if (entry == _votes.end()) entry = _votes.insert(_votes.end(), Votes{engine::Ref<engine::SceneObject>(object), object, 0});
    if (!shouldBeActive) ++entry->disableVotes;
}

void ObjectStateCtrl::Apply() {
    // Taken first: showing or hiding an object may run code that votes again.
    const std::vector<Votes> votes = std::move(_votes);
    _votes.clear();
    for (const Votes& entry : votes) {
        if (engine::SceneObject* object = entry.object.Get()) object->SetActive(entry.disableVotes == 0);
    }
}

}  // namespace lexiburst
