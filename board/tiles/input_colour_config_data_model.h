#pragma once

#include "engine/json/json_fwd.h"
#include "foundation/records/serializable_color.h"

namespace lexiburst {

// The colours of the traced path by word state.
struct InputColourConfigDataModel {
    SerializableColor defaultColor;
    SerializableColor incorrectColor;
    SerializableColor partiallyCorrectColor;
    SerializableColor correctColor;

    static const engine::JsonFieldTable<InputColourConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
