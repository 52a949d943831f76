/*
 * Writes a word's score into the text and sends it flying to the score display, setting the text
 * before the flight starts.
 */
#include "presentation/indicators/letter_score_indicator_ctrl.h"

#include <typeinfo>

#include "engine/ui/text.h"
#include "presentation/indicators/indicator_flight.h"
#include "presentation/indicators/indicator_spawn_dtos.h"
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"

namespace lexiburst {

// A score of 120 gives "120 Pts".
std::string LetterScoreIndicatorCtrl::ScoreText(int score) {
    return std::to_string(score) + " " + std::string(PointsUnit);
}

void LetterScoreIndicatorCtrl::Spawn(const std::shared_ptr<BaseIndicatorSpawnDto>& spawnData) {
    // The null check must come first, since typeid dereferences the record; the exact class match
    // makes the static_cast below valid.
    if (!spawnData || typeid(*spawnData) != typeid(LetterScoreIndicatorSpawnDto)) return;
    const auto& record = static_cast<const LetterScoreIndicatorSpawnDto&>(*spawnData);
    engine::Text* text = scoreText.Get();
    FlyItemToHudCtrl* mover = flyItemToHudCtrl.Get();
    if (!text || !mover) return;
    text->text = ScoreText(record.ScoreValue);
    IndicatorFlight::FlyToTarget(*this, *mover, record.SpawnPosition, record.TargetTransform());
}

}  // namespace lexiburst
