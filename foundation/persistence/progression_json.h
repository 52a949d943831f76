#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/json/json.h"
#include "foundation/persistence/progression_data_model.h"

namespace lexiburst {

// The module name that every "$type" of the game's own types carries.
inline constexpr std::string_view kGameTypeModule = "Brightfen.WordGame";

// "<full type name>, Brightfen.WordGame": the "$type" of one of the game's types.
inline std::string GameJsonTypeName(std::string_view fullTypeName) {
    return std::string(fullTypeName) + ", " + std::string(kGameTypeModule);
}

// A save file's text: compact JSON of the model's members, nulls written,
// "$type" on members whose runtime type differs from the declared one, none
// on the root. The data is written as T, or, when it is another model, as
// the type registered for it with JsonTypeRegistry<ProgressionDataModel>.
// Throws engine::JsonError. Thread-safe for data nobody else touches.
template <typename T>
std::string SerializeProgressionData(const ProgressionDataModel& data) {
    const auto profile = engine::JsonWriterProfile::Game();
    if (typeid(data) == typeid(T)) return engine::ToJsonText(static_cast<const T&>(data), profile);
    const auto entry = engine::JsonTypeRegistry<ProgressionDataModel>::FindByType(typeid(data));
    if (!entry) {
        throw engine::JsonError("cannot save a " + engine::json_detail::TypeName(typeid(data)) + " as " +
                                engine::json_detail::TypeName(typeid(T)));
    }
    engine::Json object = engine::EmptyJsonObject();
    engine::JsonWriteContext ctx(profile);
    entry->writeMembers(data, object, ctx);
    return engine::DumpJson(object, profile.indent);
}

}  // namespace lexiburst
