/*
 * Turns a click position into the word under it and raises WordClicked with that word and a screen
 * point. The camera taken in Awake serves both the lookup and the conversion back to the screen.
 */
#include "foundation/input/text_word_clicked_ctrl.h"

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/text/invariant_text.h"
#include "engine/ui/text.h"
#include "foundation/text/text_utils.h"

namespace lexiburst {

namespace {

std::string PointText(engine::Vector3 p) {
    return "(" + engine::FormatInvariant(p.x) + ", " + engine::FormatInvariant(p.y) + ", " +
           engine::FormatInvariant(p.z) + ")";
}

}  // namespace

void TextWordClickedCtrl::Awake() { cam = engine::Camera::main(); }

void TextWordClickedCtrl::OnPointerClick(engine::PointerEventData& eventData) {
    const engine::TextWordInfo word = TextUtils::GetWordUnderScreenPosition(wordText.Get(), eventData.position, cam.Get());
    // A result without characters, component or text names no word, so it is dropped before
    // GetWord is asked for one.
    if (word.characterCount <= 0 || !word.textComponent || word.textComponent->text.empty()) return;
    const std::string& clicked = word.GetWord();
    if (clicked.empty()) return;
    engine::Log::Info("Clicked word: " + clicked);
    const engine::Vector3 point = TextUtils::GetTopCentreScreenPointOfWord(word, cam.Get());
    engine::Log::Info("Word screen position: " + PointText(point));
    // Listeners get x and y only; z appears just in the log.
    WordClicked.Raise(clicked, {point.x, point.y});
}

}  // namespace lexiburst
