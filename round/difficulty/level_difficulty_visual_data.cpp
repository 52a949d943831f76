/*
 * Reads and writes the look of a level difficulty as JSON and fetches it by tag. The material, the
 * colour set and the background gradient each have a codec here, which the field table names
 * explicitly. The read functions share one rule through ReadIfPresent: a key that is missing or
 * null leaves the value as it was.
 */
#include "round/difficulty/level_difficulty_visual_data.h"

#include "engine/json/json.h"
#include "engine/math/color_json.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst {
namespace {

using engine::Json;
using engine::JsonWriteContext;

// Reading {"midPoint": 0.4} into a gradient therefore changes the mid point alone and keeps its
// three colours.
template <typename T>
void ReadIfPresent(const Json& json, const char* key, T& value) {
    if (const auto it = json.find(key); it != json.end() && !it->is_null()) engine::JsonCodec<T>::Read(*it, value);
}

// Deduces the type, so the codecs below need not name it for each colour.
template <typename T>
Json WriteValue(const T& value, JsonWriteContext& ctx) {
    return engine::JsonCodec<T>::Write(value, ctx);
}

// A material as a property bag: its name and shader; the colours go on a
// copy at run time.
struct MaterialCodec {
    // Null is a valid material: Write turns an absent one into null, and Read turns null back into
    // an absent one.
    static constexpr bool nullable = true;
    static Json Write(const std::shared_ptr<engine::Material>& material, JsonWriteContext&) {
        if (!material) return nullptr;
        return Json{{"name", material->name}, {"shader", material->shader}};
    }
    static void Read(const Json& json, std::shared_ptr<engine::Material>& material) {
        if (json.is_null()) {
            material = nullptr;
            return;
        }
        if (!json.is_object()) throw engine::JsonError("a material is an object");
        // Read into a new material and put in place last, so an error thrown halfway leaves the
        // old one standing and other holders of the old one see no change.
        auto read = std::make_shared<engine::Material>();
        ReadIfPresent(json, "name", read->name);
        ReadIfPresent(json, "shader", read->shader);
        material = std::move(read);
    }
};

// The four colours of a difficulty's tint, which the material cache later applies to its copy of
// the base material.
struct PackedRgbaCodec {
    static Json Write(const PackedRgbaColorContainer& c, JsonWriteContext& ctx) {
        return Json{{"baseColor", WriteValue(c.baseColor, ctx)},
                    {"shadowColor", WriteValue(c.shadowColor, ctx)},
                    {"highlightColor", WriteValue(c.highlightColor, ctx)},
                    {"outlineColor", WriteValue(c.outlineColor, ctx)}};
    }
    static void Read(const Json& json, PackedRgbaColorContainer& c) {
        // Anything but an object is refused with an error, null included, unlike for a material.
        if (!json.is_object()) throw engine::JsonError("a colour container is an object");
        ReadIfPresent(json, "baseColor", c.baseColor);
        ReadIfPresent(json, "shadowColor", c.shadowColor);
        ReadIfPresent(json, "highlightColor", c.highlightColor);
        ReadIfPresent(json, "outlineColor", c.outlineColor);
    }
};

// Three colours and the mid point; the keys in Write and Read must stay the same for saved data to
// load again.
struct BackgroundGradientCodec {
    static Json Write(const GameBackGroundColorContainer& c, JsonWriteContext& ctx) {
        return Json{{"topColor", WriteValue(c.topColor, ctx)},
                    {"middleColor", WriteValue(c.middleColor, ctx)},
                    {"bottomColor", WriteValue(c.bottomColor, ctx)},
                    {"midPoint", c.midPoint}};
    }
    static void Read(const Json& json, GameBackGroundColorContainer& c) {
        if (!json.is_object()) throw engine::JsonError("a gradient container is an object");
        ReadIfPresent(json, "topColor", c.topColor);
        ReadIfPresent(json, "middleColor", c.middleColor);
        ReadIfPresent(json, "bottomColor", c.bottomColor);
        ReadIfPresent(json, "midPoint", c.midPoint);
    }
};

}  // namespace

const engine::JsonFieldTable<LevelDifficultyVisualData>& LevelDifficultyVisualData::JsonFields() {
    using M = LevelDifficultyVisualData;
    using engine::JsonField;
    // The three codecs are passed by hand because they are local to this source file; the panel
    // colour and the text use the default ones.
    static const auto table = engine::MakeJsonFields<M>(
        VisualDataModel::JsonFields(), JsonField<MaterialCodec>("baseMaterial", &M::baseMaterial),
        JsonField<PackedRgbaCodec>("color", &M::color),
        JsonField<BackgroundGradientCodec>("backgroundGradient", &M::backgroundGradient),
        JsonField("panelColor", &M::panelColor), JsonField("difficultyText", &M::difficultyText));
    return table;
}

// The tag serves as the record's id within the difficulty database. Callers check for nullptr, so
// a tag without a record leaves them without a look.
std::shared_ptr<LevelDifficultyVisualData> GetVisualDataForLevelDifficultyQry::Execute(const std::string& tag) {
    return GetVisualDataQry::Execute<LevelDifficultyVisualData>(LevelDifficultyVisualData::DatabaseID, tag);
}

}  // namespace lexiburst
