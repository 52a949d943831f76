#pragma once

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "board/tiles/tile_highlighter_instance_ctrl.h"
#include "mechanics/config/base_level_mechanic_config_data_model.h"
#include "mechanics/model/mechanic_type.h"
#include "mechanics/model/mechanic_type_names.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst {

// A highlight frame that belongs to one mechanic: it shows only on a tile
// that holds its mechanic, and only while the mechanic is switched on.
class MechanicTileHighlighterInstanceCtrl : public TileHighlighterInstanceCtrl {
public:
    virtual lexiburst::MechanicType MechanicType() const = 0;

    bool IsEnabled() const override;
    // Also keeps the mechanic's settings in force.
    void InitialiseFromConfigs(WordState configState, const std::vector<WordState>& matchedStates) override;

    // The mechanic's record in the "mechanics" visual database, under the
    // kind's name in lower case.
    template <typename T>
    std::shared_ptr<T> GetVisualData() const {
        std::string id = MechanicTypeName(MechanicType());
        std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::tolower(c); });
        return GetVisualDataQry::Execute<T>("mechanics", id);
    }

protected:
    std::shared_ptr<BaseLevelMechanicConfigDataModel> _baseMechanicConfig;
};

}  // namespace lexiburst
