#pragma once

#include <optional>
#include <vector>

#include "board/model/letter_data.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace lexiburst {

// The letter and score texts of a tile.
class LetterController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Text>> letterTexts;
    std::vector<engine::Ref<engine::Text>> scoreTexts;

    // With a letter: shows it on every letter text and its score on the score
    // texts, which stay hidden until asked for. With none: empties both and
    // hides the letters. Giving the letter already shown changes nothing.
    virtual void SetLetterData(const std::optional<LetterData>& letter);
    virtual void SetScoreTextsActive(bool on);

    const std::optional<LetterData>& ShownLetter() const { return _shown; }
    bool ScoreTextsActive() const { return _scoreTextsActive; }

private:
    std::optional<LetterData> _shown;
    bool _hasShown = false;
    bool _scoreTextsActive = false;
};

}  // namespace lexiburst
