/*
 * Switches a tile's tutorial back on or off from the game mode and the config, checking again when
 * the tutorial starts and after each flip to the front.
 */
#include "mechanics/tutorial/tutorial_tile_back_ctrl.h"

#include "board/tiles/tile_flipper_ctrl.h"
#include "engine/scene/scene_object.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/tutorial/tutorial_state.h"

namespace lexiburst {

void TutorialTileBackCtrl::OnEnable() {
    subscriptions() += TutorialEvents::TutorialStarted.Add([this] { Refresh(); });
    if (auto* flipper = sceneObject()->GetComponent<TileFlipperCtrl>())
        subscriptions() += flipper->flipToFrontComplete.Add([this] { Refresh(); });
    // Sets the right state at once, as no event may come for a while.
    Refresh();
}

void TutorialTileBackCtrl::Refresh() {
    engine::SceneObject* back = tutorialTileBackParent.Get();
    if (!back) return;
    const auto& data = TutorialState::CurrentTutorialData;
    back->SetActive(GameState::GetGameMode() == GameMode::Tutorial && data && data->tileBackEnabled);
}

}  // namespace lexiburst
