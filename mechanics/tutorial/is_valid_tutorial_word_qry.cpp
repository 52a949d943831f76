#include "mechanics/tutorial/is_valid_tutorial_word_qry.h"

#include <string>

#include "engine/text/invariant_text.h"
#include "mechanics/tutorial/tutorial_state.h"

namespace lexiburst {
namespace {

std::string Normalised(std::string_view text) {
    std::string lower = engine::ToLowerInvariant(text);
    const auto first = lower.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos) return {};
    const auto last = lower.find_last_not_of(" \t\r\n\v\f");
    return lower.substr(first, last - first + 1);
}

}  // namespace

bool IsValidTutorialWordQry::Execute(std::string_view word) {
    const auto& step = TutorialState::CurrentTutorialStepData;
    if (!step) return false;
    const std::string target = Normalised(step->targetWord);
    return !target.empty() && Normalised(word) == target;
}

}  // namespace lexiburst
