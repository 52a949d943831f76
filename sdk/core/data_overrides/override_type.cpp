/*
 * Converts override kinds to and from JSON. Write emits a name where there is one and a number
 * otherwise, and Read accepts both forms, so whatever Write emits can be read back.
 */
#include "sdk/core/data_overrides/override_type.h"

#include "engine/json/json_codec.h"
#include "engine/text/invariant_text.h"

namespace engine {

Json JsonCodec<bfn::OverrideType>::Write(const bfn::OverrideType& value, JsonWriteContext&) {
    switch (value) {
        case bfn::OverrideType::DataAsset:
            return "data_asset";
        case bfn::OverrideType::JsonFile:
            return "json_file";
    }
    // A value outside the enumeration has no name; its number is kept.
    return static_cast<int>(value);
}

void JsonCodec<bfn::OverrideType>::Read(const Json& json, bfn::OverrideType& value) {
    if (json.is_number_integer()) {
        int raw = 0;
        JsonCodec<int>::Read(json, raw);
        // Any integer is accepted: 7 becomes a kind outside the enumeration, for which
        // Override::Create throws NotImplementedError.
        value = static_cast<bfn::OverrideType>(raw);
        return;
    }
    if (!json.is_string()) json_detail::Mismatch("an override type", json);
    const auto& text = json.get_ref<const std::string&>();
    if (EqualsIgnoreCase(text, "data_asset")) {
        value = bfn::OverrideType::DataAsset;
    } else if (EqualsIgnoreCase(text, "json_file")) {
        value = bfn::OverrideType::JsonFile;
    } else {
        // Throws before any assignment, so an unknown name leaves value unchanged.
        throw JsonError("unknown override type \"" + text + "\"");
    }
}

}  // namespace engine
