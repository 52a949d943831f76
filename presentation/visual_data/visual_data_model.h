#pragma once

#include <string>
#include <string_view>

#include "engine/json/json_fwd.h"

namespace lexiburst {

// Base of every authored look a feature fetches by database and id: icons,
// colours, tween settings, sounds. A derived record adds its own fields and
// lists this table first in its own.
struct VisualDataModel {
    virtual ~VisualDataModel() = default;

    std::string visualID;

    const std::string& VisualID() const { return visualID; }

    static const engine::JsonFieldTable<VisualDataModel>& JsonFields();
};

// The record kinds an authored file may name as its "$type". A kind is
// registered once under its own name, with its field table, in
// VisualDataKinds::RegisterAll (visual_data_kinds.cpp).
using VisualDataTypeRegistry = engine::JsonTypeRegistry<VisualDataModel>;

struct VisualDataKinds {
    // Idempotent and thread-safe; every reader calls it before its first read.
    static void RegisterAll();
};

}  // namespace lexiburst
