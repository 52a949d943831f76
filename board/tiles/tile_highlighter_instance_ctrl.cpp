/*
 * Holds what the kinds of highlight frame share: registering matched states, switching the object,
 * and answering from a list whether a container's walk ends here.
 */
#include "board/tiles/tile_highlighter_instance_ctrl.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace lexiburst {

void TileHighlighterInstanceCtrl::InitialiseFromConfigs(WordState /*configState*/,
                                                        const std::vector<WordState>& matchedStates) {
    RegisterMatchedWordState(matchedStates);
}

void TileHighlighterInstanceCtrl::SetActive(bool active) {
    if (engine::SceneObject* object = sceneObject()) object->SetActive(active);
}

bool TileHighlighterInstanceCtrl::ShouldTakePriority(WordState wordState) const {
    return std::find(priorityWordStates.begin(), priorityWordStates.end(), wordState) != priorityWordStates.end();
}

void TileHighlighterInstanceCtrl::RegisterMatchedWordState(const std::vector<WordState>& states) {
    // Inserting into a set adds to earlier registrations and drops repeats; states from a previous
    // call stay.
    matchedWordStates.insert(states.begin(), states.end());
}

}  // namespace lexiburst
