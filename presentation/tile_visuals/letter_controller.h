#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/model/letter_data.h"
#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace lexiburst {

// The letter and score texts of a tile.
class LetterController : public engine::Behaviour {
public:
    // Shown while the tile has a letter; may be absent.
    engine::Ref<engine::SceneObject> visualsParent;
    std::vector<engine::Ref<engine::Text>> letterTexts;
    std::vector<engine::Ref<engine::Text>> scoreTexts;

    const std::vector<engine::Ref<engine::Text>>& LetterTexts() const { return letterTexts; }
    const std::vector<engine::Ref<engine::Text>>& ScoreTexts() const { return scoreTexts; }

    // With a letter: shows the visuals, the letter on every letter text and
    // its score on the score texts, which stay hidden until asked for. With
    // none: empties both and hides the visuals. Giving the letter already
    // shown changes nothing.
    virtual void SetLetterData(const std::optional<LetterData>& letter);
    virtual void SetScoreTextsActive(bool on);
    void SetLettersActive(bool on);
    // Fades every letter and score text to the colour; a fade already running
    // on a text stops where it is.
    void SetColour(engine::Color colour, float fadeTime);
    static void SetText(const std::vector<engine::Ref<engine::Text>>& texts, const std::string& value);
    static void SetTextColour(const std::vector<engine::Ref<engine::Text>>& texts, engine::Color colour,
                              float fadeTime);

    const std::optional<LetterData>& ShownLetter() const { return _shown; }
    bool ScoreTextsActive() const { return _scoreTextsActive; }

protected:
    void OnEnable() override;

private:
    void SetVisualsActive(bool on);

    std::optional<LetterData> _shown;
    bool _hasShown = false;
    bool _scoreTextsActive = false;
};

}  // namespace lexiburst
