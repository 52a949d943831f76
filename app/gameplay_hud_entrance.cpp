/*
 * Attaches an authored sequence to the score text and the moves text, then plays both on
 * BoardRevealed; the HUD must be built first, because the controller is added to the HUD
 * controller's own object.
 */
#include "app/gameplay_hud_entrance.h"

#include "app/gameplay_hud_builder.h"
#include "board/events/game_events.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "presentation/sequencer/sequence_resource_loader.h"
#include "presentation/sequencer/sequencer_ctrl.h"

namespace lexiburst::app {

void GameplayHudEntranceCtrl::OnEnable() {
    subscriptions() += GameEvents::BoardRevealed.Add([this] { PlayEntrances(); });
}

void GameplayHudEntranceCtrl::PlayEntrances() {
    engine::Log::Info("[Gameplay] HUD entrance plays");
    // An empty reference is skipped, so one missing sequencer does not keep the other entrance
    // from playing.
    for (const auto& entrance : entrances)
        if (SequencerCtrl* sequencer = entrance.Get()) sequencer->Play();
}

void AddGameplayHudEntrance(const GameplayHud& hud) {
    if (!hud.hud) return;
    auto* entrance = hud.hud->sceneObject()->AddComponent<GameplayHudEntranceCtrl>();
    const auto attach = [entrance](engine::Text* text, const char* sequence) {
        if (text) entrance->entrances.push_back(SequenceResourceLoader::Attach(*text->sceneObject(), sequence));
    };
    attach(hud.hud->scoreText.Get(), AuthoredSequences::HudScoreEntrance);
    attach(hud.movesText, AuthoredSequences::HudMovesEntrance);
}

}  // namespace lexiburst::app
