#pragma once

#include <memory>
#include <string>

#include "board/model/played_word_data_model.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace lexiburst::app {

// The gameplay scene's heads-up texts: the level's score, the moves left and
// the word being traced (green once it is a word the dictionary knows).
// Refreshed from the gameplay events; main thread.
class GameplayHudCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> movesText;
    engine::Ref<engine::Text> currentWordText;

    void RefreshScore();
    void RefreshMoves();
    void ShowCurrentWord(const std::shared_ptr<PlayedWordDataModel>& word);
    // In the current word's place until the next word is traced.
    void ShowMessage(const std::string& message);

protected:
    void OnEnable() override;
    void Start() override;

private:
};

}  // namespace lexiburst::app
