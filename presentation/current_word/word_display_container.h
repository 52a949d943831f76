#pragma once

#include "engine/scene/object.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace lexiburst {

enum class WordDisplayState {
    CurrentWord = 0,  // the word being traced, or the target word
    LingerWord = 1,   // the last played word, after release
};

// One state's part of the current-word panel.
struct WordDisplayContainer {
    WordDisplayState state = WordDisplayState::CurrentWord;
    engine::Ref<engine::RectTransform> parent;
    engine::Ref<engine::Text> wordText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> multiplierText;
    // Stays active in the other state too.
    bool dontDisable = false;
};

}  // namespace lexiburst
