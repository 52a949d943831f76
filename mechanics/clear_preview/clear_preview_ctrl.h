#pragma once

#include <memory>

#include "board/model/played_word_data_model.h"
#include "engine/scene/behaviour.h"

namespace lexiburst {

// Shows which cells a word would clear. This form keeps the word shown; the
// highlights, tints and outline are the clear preview's, which overrides
// these.
class ClearPreviewCtrl : public engine::Behaviour {
public:
    virtual void ShowPreview(const std::shared_ptr<PlayedWordDataModel>& playedWord) { _shown = playedWord; }
    virtual void HidePreview() { _shown.reset(); }

    // The word whose clear is shown, or nullptr.
    const std::shared_ptr<PlayedWordDataModel>& ShownWord() const { return _shown; }

private:
    std::shared_ptr<PlayedWordDataModel> _shown;
};

}  // namespace lexiburst
