/*
 * Compares a word with the target of the current tutorial step, fetched on each call so the answer
 * follows the step.
 */
#include "mechanics/tutorial/is_valid_tutorial_word_qry.h"

#include "engine/text/invariant_text.h"
#include "mechanics/tutorial/tutorial_state.h"

namespace lexiburst {

bool IsValidTutorialWordQry::Execute(std::string_view word) {
    const auto step = TutorialState::CurrentTutorialStepData();
    return step && engine::EqualsIgnoreCase(word, step->targetWord);
}

}  // namespace lexiburst
