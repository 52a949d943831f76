/*
 * Maps the mechanics' saved progress to and from JSON. The two field tables put their own members
 * on top of the base class's fields, and the dictionary codec writes the map as an object keyed by
 * kind name and reads it back through TypeForKey. Reading tolerates unknown names but not
 * malformed records: the former are logged and skipped, the latter throw with the key added to the
 * error.
 */
#include "mechanics/progression/mechanics_progression_data_model.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/json/json_type_registry.h"
#include "mechanics/model/mechanic_type_names.h"

namespace lexiburst {

const engine::JsonFieldTable<MechanicProgressionDataModel>& MechanicProgressionDataModel::JsonFields() {
    using M = MechanicProgressionDataModel;
    using engine::JsonField;
    // Built once, on the first call; passing the base table in keeps the inherited fields in the
    // save.
    static const auto table = engine::MakeJsonFields<M>(ProgressionDataModel::JsonFields(), JsonField("type", &M::type),
                                                        JsonField("shownTutorial", &M::shownTutorial),
                                                        JsonField("tutorialShownLevel", &M::tutorialShownLevel));
    return table;
}

const engine::JsonFieldTable<MechanicsProgressionDataModel>& MechanicsProgressionDataModel::JsonFields() {
    using M = MechanicsProgressionDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        ProgressionDataModel::JsonFields(), engine::JsonField("mechanicProgression", &M::mechanicProgression));
    return table;
}

namespace {

// The kind a key names ignoring case, or none; "None" itself is a name.
std::optional<MechanicType> TypeForKey(std::string_view key) {
    // The first matching entry wins, so "ice" and "ICE" both give the kind named "Ice".
    for (const auto& [value, name] : EnumNames<MechanicType>::entries) {
        if (engine::EqualsIgnoreCase(name, key)) return value;
    }
    return std::nullopt;
}

}  // namespace

}  // namespace lexiburst

namespace engine {

using lexiburst::MechanicProgressionDataModel;

Json JsonCodec<lexiburst::MechanicProgressionDictionary>::Write(const lexiburst::MechanicProgressionDictionary& dictionary,
                                                                JsonWriteContext& ctx) {
    Json out = Json::object();
    for (const auto& [type, record] : dictionary) {
        const std::string key = lexiburst::MechanicTypeName(type);
        try {
            out[key] = JsonCodec<std::shared_ptr<MechanicProgressionDataModel>>::Write(record, ctx);
        } catch (const JsonError& e) {
            throw e.InMember(key);
        }
    }
    return out;
}

void JsonCodec<lexiburst::MechanicProgressionDictionary>::Read(const Json& json,
                                                               lexiburst::MechanicProgressionDictionary& dictionary) {
    if (!json.is_object()) json_detail::Mismatch("an object", json);
    // Filled aside and moved in at the end, so a throw midway leaves the caller's dictionary as it
    // was.
    lexiburst::MechanicProgressionDictionary result;
    for (const auto& [key, item] : json.items()) {
        const auto type = lexiburst::TypeForKey(key);
        if (!type) {
            Log::Error("[MechanicsProgressionDataModel] -> \"" + key +
                       "\" names no mechanic type; its saved progress is dropped.");
            continue;
        }
        std::shared_ptr<MechanicProgressionDataModel> record;
        try {
            JsonCodec<std::shared_ptr<MechanicProgressionDataModel>>::Read(item, record);
        } catch (const JsonError& e) {
            throw e.InMember(key);
        }
        // Without a record the kind stays absent instead of being mapped to null, and the next
        // line has something to write to.
        if (!record) continue;
        record->type = *type;  // the key is the record's kind
        // Keys that differ only in case name the same kind: with "Ice" and "ICE" in one object,
        // the one visited later replaces the other.
        result.insert_or_assign(*type, std::move(record));
    }
    dictionary = std::move(result);
}

}  // namespace engine
