#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "presentation/feedback/feedback_config_data_model.h"

namespace lexiburst {

// Which praise a played word of a given length earns: its text set and
// colour style, from the feedback settings in force when first asked for.
struct FeedbackTextState {
    // Shown when no text set applies.
    static inline const std::array<std::string, 4> ProxyTexts{"Awesome!", "Fantastic!", "Brilliant!", "Excellent!"};

    // The word-game settings' feedback record, taken on first use and kept
    // for the rest of the run; nullptr without one.
    static std::shared_ptr<FeedbackConfigDataModel> CurrentConfig();

    // The set for exactly that length; past the last set, the last one when
    // it is for shorter words; else the first. None without sets.
    static const FeedbackTextData* GetFeedbackTextDataForWordLength(int wordLength);
    // A random text of the length's set; one of ProxyTexts when the set is
    // missing or has no texts.
    static std::string GetFeedbackTextForWordLength(int wordLength);
    static std::optional<std::string> GetFeedbackTextColorKeyForWordLength(int wordLength);

private:
    static inline std::shared_ptr<FeedbackConfigDataModel> _currentConfig;
    static inline bool _configTaken = false;
    static const bool _registered;
};

}  // namespace lexiburst
