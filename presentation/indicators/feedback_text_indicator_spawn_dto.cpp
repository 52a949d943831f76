/*
 * Ties the praise-text record to its controller class through typeid, which needs the full class
 * definition and hence the controller's include.
 */
#include "presentation/indicators/feedback_text_indicator_spawn_dto.h"

#include <typeinfo>

#include "presentation/feedback/feedback_text_indicator_ctrl.h"

namespace lexiburst {

FeedbackTextIndicatorSpawnDto::FeedbackTextIndicatorSpawnDto(engine::Vector3 position, int wordLength)
    : BaseIndicatorSpawnDto(typeid(FeedbackTextIndicatorCtrl)), SpawnPosition(position), WordLength(wordLength) {}

}  // namespace lexiburst
