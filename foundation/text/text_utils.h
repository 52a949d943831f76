#pragma once

#include <span>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/text_layout.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace lexiburst {

struct TextUtils {
    // The word of the text under the screen point, or an empty word (no
    // text component, no characters) when there is none.
    static engine::TextWordInfo GetWordUnderScreenPosition(const engine::Text* text, engine::Vector2 screenPoint,
                                                           const engine::Camera* camera);
    // The screen point (z = 0) in the middle of the word's top edge; zero for
    // an empty word, or one whose text has changed so that it no longer fits.
    // With no camera the text is taken to live in screen pixels.
    static engine::Vector3 GetTopCentreScreenPointOfWord(const engine::TextWordInfo& wordInfo,
                                                         const engine::Camera* camera);
    static void AssignText(std::span<engine::Text* const> texts, const std::string& value);
};

}  // namespace lexiburst
