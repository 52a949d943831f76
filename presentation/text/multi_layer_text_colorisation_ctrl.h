#pragma once

#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "engine/math/color.h"
#include "engine/math/color_json.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

namespace lexiburst {

// The colours of a "bubble" text: the letters, the bubble around them, its
// drop shadow and the glow behind it all.
struct MultiLayerTextColors {
    engine::Color textColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color outerBubbleColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color outerBubbleDropShadowColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color glowColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    bool operator==(const MultiLayerTextColors&) const = default;

    static const engine::JsonFieldTable<MultiLayerTextColors>& JsonFields();
};

// A text drawn as five stacked copies, coloured together. The main layer
// may carry rich text the others must not (a gradient tag), so it can get a
// text of its own. Missing layers are skipped.
class MultiLayerTextColorisationCtrl : public engine::Behaviour {
public:
    // A text to preview the layers with while authoring; the game never
    // shows it.
    std::string testText;
    engine::Ref<engine::Text> mainText;
    engine::Ref<engine::Text> outerBubble;
    engine::Ref<engine::Text> outerBubbleDropShadow;
    engine::Ref<engine::Text> glowBottom;
    engine::Ref<engine::Text> glowTop;
    // Copies of the bubble set a little around it, for text drawing that
    // knows no outline: together they draw the bubble as a rim around the
    // letters. Coloured and filled as the bubble.
    std::vector<engine::Ref<engine::Text>> outerBubbleRim;

    void Apply(const std::string& wordText, const MultiLayerTextColors& colors) { Apply(wordText, wordText, colors); }
    // The main layer shows mainWordText, the four others otherWordText.
    void Apply(const std::string& mainWordText, const std::string& otherWordText, const MultiLayerTextColors& colors);
    void ApplyColors(const MultiLayerTextColors& colors);
    void ApplyText(const std::string& mainWordText, const std::string& otherWordText);
};

}  // namespace lexiburst
