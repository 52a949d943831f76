/*
 * Defines the JSON form of the constraint records: each kind holds one list under one key. Letters
 * go through a codec that converts between 16-bit characters and one-character UTF-8 texts;
 * lengths and powerup ids use the default field mapping.
 */
#include "round/constraints/level_constraint_data_model.h"

#include <optional>
#include <string>

#include "engine/json/json_error.h"
#include "engine/json/json_fields.h"
#include "engine/text/utf8.h"

namespace lexiburst {

engine::Json LevelConstraintLetterListCodec::Write(const std::vector<char16_t>& letters, engine::JsonWriteContext&) {
    engine::Json out = engine::Json::array();
    for (char16_t letter : letters) {
        std::string text;
        engine::AppendUtf8(text, letter);
        out.push_back(text);
    }
    return out;
}

void LevelConstraintLetterListCodec::Read(const engine::Json& json, std::vector<char16_t>& letters) {
    if (!json.is_array()) throw engine::JsonError("expected an array of letters");
    // Letters are gathered in a local list and moved out only at the end, so an error part-way
    // leaves the caller's list untouched.
    std::vector<char16_t> read;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const engine::Json& item = json[i];
        if (!item.is_string()) throw engine::JsonError("expected a one-character text").InElement(i);
        const std::string& text = item.get_ref<const std::string&>();
        std::size_t pos = 0;
        // The decoder advances pos past the character it reads. For "AB" it stops at 1 of 2 bytes,
        // so the text is refused; a two-byte "é" ends at 2 of 2 and is accepted.
        const std::optional<char32_t> letter = engine::DecodeUtf8(text, pos);
        // One 16-bit character: a single code point below the surrogate planes.
        if (!letter || pos != text.size() || *letter > 0xFFFF)
            throw engine::JsonError("expected a one-character text").InElement(i);
        // The limit of 0xFFFF checked above makes this cast lossless.
        read.push_back(static_cast<char16_t>(*letter));
    }
    letters = std::move(read);
}

}  // namespace lexiburst

namespace lexiburst {

const engine::JsonFieldTable<LevelConstraintBannedLettersDataModel>& LevelConstraintBannedLettersDataModel::JsonFields() {
    using M = LevelConstraintBannedLettersDataModel;
    // Naming the codec is what makes each letter a text in the JSON. No base table is passed,
    // because the base class has no fields.
    static const auto table =
        engine::MakeJsonFields<M>(engine::JsonField<LevelConstraintLetterListCodec>("letters", &M::letters));
    return table;
}

const engine::JsonFieldTable<LevelConstraintBannedWordLengthDataModel>& LevelConstraintBannedWordLengthDataModel::JsonFields() {
    using M = LevelConstraintBannedWordLengthDataModel;
    static const auto table = engine::MakeJsonFields<M>(engine::JsonField("wordLengths", &M::wordLengths));
    return table;
}

const engine::JsonFieldTable<LevelConstraintBannedPowerupDataModel>& LevelConstraintBannedPowerupDataModel::JsonFields() {
    using M = LevelConstraintBannedPowerupDataModel;
    static const auto table = engine::MakeJsonFields<M>(engine::JsonField("powerups", &M::powerups));
    return table;
}

}  // namespace lexiburst
