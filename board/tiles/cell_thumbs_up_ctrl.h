#pragma once

#include <memory>

#include "board/model/played_word_data_model.h"
#include "board/tiles/cell_component.h"

namespace lexiburst {

// Cheers a good word on a cleared cell; the tile visuals override it.
class CellThumbsUpCtrl : public CellComponent {
public:
    // playedWord may be nullptr.
    virtual void OnTileCleared(const std::shared_ptr<PlayedWordDataModel>& /*playedWord*/) {}
};

}  // namespace lexiburst
