#include "presentation/feedback/feedback_text_state.h"

#include "round/config/get_word_game_config_qry.h"

namespace lexiburst {

std::shared_ptr<FeedbackConfigDataModel> FeedbackTextState::CurrentConfig() {
    const auto config = GetWordGameConfigQry::Execute();
    return config ? config->feedbackConfig : nullptr;
}

}  // namespace lexiburst
