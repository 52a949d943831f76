/*
 * Maps the JSON key "icon" onto its member on top of the base model's fields, in a table built on
 * first use.
 */
#include "meta/lives/infinite_lives_visual_data.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<InfiniteLivesVisualData>& InfiniteLivesVisualData::JsonFields() {
    using M = InfiniteLivesVisualData;
    static const auto table =
        engine::MakeJsonFields<M>(VisualDataModel::JsonFields(), engine::JsonField("icon", &M::icon));
    return table;
}

}  // namespace lexiburst
