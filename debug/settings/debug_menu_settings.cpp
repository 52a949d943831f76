/*
 * Holds the values of the debug menu's items and moves them to and from a JSON file. An item keeps
 * its value as JSON text whatever its type: the typed setters turn a value into JSON and pass it
 * to Store, and the typed getters parse the text again and fall back to a default when it does not
 * fit. DebugMenuSettings owns the list of items, keyed by name, and SaveToJson writes one object
 * for each. LoadFromJson updates the items it knows and creates the others from the file. File
 * errors are logged and do not reach the caller.
 */
#include "debug/settings/debug_menu_settings.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/json/json_codec.h"
#include "engine/json/json_text.h"
#include "engine/storage/storage.h"

namespace lexiburst {

namespace debug_menu_detail {

engine::Json ToJson(std::int32_t value) { return engine::Json(value); }
// Widened to a double, a float shows digits nobody entered: 0.1f becomes 0.10000000149011612. The
// single-precision writer is used in place of a direct conversion.
engine::Json ToJson(float value) { return engine::json_detail::WriteSinglePrecision(value); }
engine::Json ToJson(bool value) { return engine::Json(value); }
engine::Json ToJson(const std::string& value) { return engine::Json(value); }

// The key names are a contract with the readers: GetVector2Value looks up the same "x" and "y",
// and SetFromFieldValue requires them. The same holds for the vector and color overloads below.
engine::Json ToJson(engine::Vector2 value) {
    engine::Json json = engine::Json::object();
    json["x"] = ToJson(value.x);
    json["y"] = ToJson(value.y);
    return json;
}

engine::Json ToJson(engine::Vector3 value) {
    engine::Json json = engine::Json::object();
    json["x"] = ToJson(value.x);
    json["y"] = ToJson(value.y);
    json["z"] = ToJson(value.z);
    return json;
}

engine::Json ToJson(engine::Color value) {
    engine::Json json = engine::Json::object();
    json["r"] = ToJson(value.r);
    json["g"] = ToJson(value.g);
    json["b"] = ToJson(value.b);
    json["a"] = ToJson(value.a);
    return json;
}

void ThrowUnknownEnumName(const std::string& name) {
    throw std::invalid_argument("Requested value '" + name + "' was not found.");
}

}  // namespace debug_menu_detail

namespace {

using debug_menu_detail::ToJson;

// A value that is no object, a missing key and a member that is no number all give the fallback.
// With a fallback of 0, {"x":2} reads as the vector (2, 0).
float Component(const engine::Json& json, const char* name, float fallback) {
    if (!json.is_object()) return fallback;
    const auto found = json.find(name);
    return found != json.end() && found->is_number() ? found->get<float>() : fallback;
}

// The token's text: a string's own text, anything else as JSON.
std::string TextOf(const engine::Json& token) {
    return token.is_string() ? token.get<std::string>() : engine::DumpJson(token);
}

// The int32 limits go to the reader along with the token, so the narrowing cast is meant for
// values already held to that range. GetIntValue turns an exception from here into 0.
std::int32_t ReadInt(const engine::Json& json) {
    return static_cast<std::int32_t>(engine::json_detail::ReadSignedInteger(
        json, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The float a JSON number holds. The float range's ends are written as
// their shortest text (3.4028235e+38), which as a double lies just past
// them: such a number is the end itself.
float ReadFloat(const engine::Json& json) {
    constexpr double largest = std::numeric_limits<float>::max();
    // The factor 1 + 2^-24 raises the limit to just under 2^128, about 3.40282367e+38. The text
    // 3.4028235e+38 lies below that and above the largest float, 3.40282347e+38, so it is accepted
    // here and brought back to the end of the range below.
    constexpr double roundsToLargest = largest * (1.0 + 1.0 / (1 << 24));
    const double value = engine::json_detail::ReadFloatingPoint(json, roundsToLargest);
    // These checks must come before the cast, because converting a double outside the float range
    // is undefined.
    if (value > largest) return std::numeric_limits<float>::max();
    if (value < -largest) return std::numeric_limits<float>::lowest();
    return static_cast<float>(value);
}

// Null means the key is absent; a key holding a JSON null still gives a pointer. The pointer leads
// into the object and lasts only as long as that object does.
const engine::Json* Member(const engine::Json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// The built-in type names win even if a list of enum values is there. Another name counts as an
// enum only with such a list, and without one it becomes Auto, which has no typed value. An Enum
// result therefore proves that the list exists.
DebugMenuItemType KindOfTypeName(const std::string& typeName, bool hasEnumValues) {
    if (typeName == DebugMenuTypeNames::Int) return DebugMenuItemType::Integer;
    if (typeName == DebugMenuTypeNames::Float) return DebugMenuItemType::Float;
    if (typeName == DebugMenuTypeNames::Bool) return DebugMenuItemType::Boolean;
    if (typeName == DebugMenuTypeNames::String) return DebugMenuItemType::String;
    if (typeName == DebugMenuTypeNames::Vector2) return DebugMenuItemType::Vector2;
    if (typeName == DebugMenuTypeNames::Vector3) return DebugMenuItemType::Vector3;
    if (typeName == DebugMenuTypeNames::Color) return DebugMenuItemType::Color;
    return hasEnumValues ? DebugMenuItemType::Enum : DebugMenuItemType::Auto;
}

}  // namespace

// The typed setters all end here. The text is JSON, so a string is kept with its quotes: Easy is
// stored as "Easy". The listener is told last and so reads the new value.
void DebugMenuItem::Store(const engine::Json& value) {
    JsonValue = engine::DumpJson(value);
    Changed();
}

void DebugMenuItem::Changed() const {
    if (OnValueChanged) OnValueChanged();
}

void DebugMenuItem::SetIntValue(std::int32_t value) {
    // Bounds loaded the wrong way round still bound the value.
    const std::int32_t low = std::min(MinIntValue, MaxIntValue);
    // std::clamp is undefined when its low bound is above the high one, hence the sorting. With a
    // minimum of 10 and a maximum of 1 the range is 1 to 10, and 50 is stored as 10.
    const std::int32_t high = std::max(MinIntValue, MaxIntValue);
    Store(ToJson(std::clamp(value, low, high)));
}

void DebugMenuItem::SetFloatValue(float value) {
    // JSON has no NaN: such a value is not a setting.
    if (std::isnan(value)) return;
    // Infinity does pass the check above and is clamped to the nearer bound.
    const float low = std::min(MinFloatValue, MaxFloatValue);
    const float high = std::max(MinFloatValue, MaxFloatValue);
    Store(ToJson(std::clamp(value, low, high)));
}

void DebugMenuItem::SetBoolValue(bool value) { Store(ToJson(value)); }
void DebugMenuItem::SetStringValue(const std::string& value) { Store(ToJson(value)); }
void DebugMenuItem::SetVector2Value(engine::Vector2 value) { Store(ToJson(value)); }
void DebugMenuItem::SetVector3Value(engine::Vector3 value) { Store(ToJson(value)); }
void DebugMenuItem::SetColorValue(engine::Color value) { Store(ToJson(value)); }

void DebugMenuItem::SetEnumValue(const std::string& name) {
    // A name that is not on the list changes nothing and notifies nobody; with an empty list that
    // is every name.
    if (std::find(EnumValues.begin(), EnumValues.end(), name) == EnumValues.end()) return;
    Store(ToJson(name));
}

std::optional<engine::Json> DebugMenuItem::GetValueAsJToken() const {
    if (!IsSet()) return std::nullopt;
    try {
        return engine::ParseJson(*JsonValue);
    } catch (const std::exception&) {
        // Text that is not valid JSON is taken as a bare string. SetValueFromJToken stores strings
        // without quotes, so a loaded Easy fails to parse and comes back here as the string Easy.
        return engine::Json(*JsonValue);
    }
}

// Takes the token as it is: type, bounds and enum list are not checked, and the getters deal with
// a token of the wrong kind. A missing token and a JSON null both clear the value, and the
// listener is told in either case.
void DebugMenuItem::SetValueFromJToken(const std::optional<engine::Json>& token) {
    if (!token || token->is_null()) JsonValue.reset();
    else JsonValue = TextOf(*token);
    Changed();
}

std::int32_t DebugMenuItem::GetIntValue() const {
    const auto token = GetValueAsJToken();
    // Unset, not a number and out of reach of ReadInt all look the same to the caller: 0.
    if (!token || !token->is_number()) return 0;
    try {
        return ReadInt(*token);
    } catch (const std::exception&) {
        return 0;
    }
}

float DebugMenuItem::GetFloatValue() const {
    const auto token = GetValueAsJToken();
    if (!token || !token->is_number()) return 0.0f;
    try {
        return ReadFloat(*token);
    } catch (const std::exception&) {
        return 0.0f;
    }
}

bool DebugMenuItem::GetBoolValue() const {
    const auto token = GetValueAsJToken();
    // Only a JSON boolean counts; the number 1 and the string "true" held as a JSON string give
    // false.
    return token && token->is_boolean() && token->get<bool>();
}

std::string DebugMenuItem::GetStringValue() const {
    const auto token = GetValueAsJToken();
    // Any kind of token has a text, so a stored number 5 reads as "5". Only an unset item gives an
    // empty string.
    return token ? TextOf(*token) : std::string();
}

engine::Vector2 DebugMenuItem::GetVector2Value() const {
    const auto token = GetValueAsJToken();
    if (!token) return {};
    return {Component(*token, "x", 0.0f), Component(*token, "y", 0.0f)};
}

engine::Vector3 DebugMenuItem::GetVector3Value() const {
    const auto token = GetValueAsJToken();
    if (!token) return {};
    return {Component(*token, "x", 0.0f), Component(*token, "y", 0.0f), Component(*token, "z", 0.0f)};
}

engine::Color DebugMenuItem::GetColorValue() const {
    const auto token = GetValueAsJToken();
    // Colors default to opaque white, and each missing component to 1: {"r":0} reads as (0, 1, 1,
    // 1).
    if (!token) return {1.0f, 1.0f, 1.0f, 1.0f};
    return {Component(*token, "r", 1.0f), Component(*token, "g", 1.0f), Component(*token, "b", 1.0f),
            Component(*token, "a", 1.0f)};
}

std::string DebugMenuItem::GetEnumValue() const {
    const auto token = GetValueAsJToken();
    // An unset enum shows the first name on its list. A stored name is returned without a check
    // against the list.
    if (!token) return EnumValues.empty() ? std::string() : EnumValues.front();
    std::string text = TextOf(*token);
    std::erase(text, '"');
    return text;
}

std::shared_ptr<DebugMenuItem> DebugMenuSettings::GetItem(const std::string& name) const {
    for (const auto& item : debugItems)
        if (item->Name == name) return item;
    return nullptr;
}

void DebugMenuSettings::AddItem(std::shared_ptr<DebugItem> item) {
    if (!item) return;
    // Names stay unique because an older item of the same name goes first; the new one joins at
    // the end and does not take over the old place. The parameter holds the item, so its Name
    // stays valid even when the same item is being erased from the list.
    RemoveItem(item->Name);
    debugItems.push_back(std::move(item));
}

void DebugMenuSettings::RemoveItem(const std::string& name) {
    std::erase_if(debugItems, [&](const auto& item) { return item->Name == name; });
}

std::vector<std::string> DebugMenuSettings::AllowedEnumValues(const std::vector<std::string>& names,
                                                              const std::vector<std::string>& excluded) {
    std::vector<std::string> allowed;
    // The order of the names is kept, and an excluded name that is not among them has no effect.
    for (const std::string& name : names)
        if (std::find(excluded.begin(), excluded.end(), name) == excluded.end()) allowed.push_back(name);
    return allowed;
}

// Stricter than the getters: a wrong type or a missing component throws where they would use a
// default. The arguments are read before the setter is called, so the item then keeps its old
// value. The setters' own rules still apply: numbers are clamped, and an unlisted enum name is
// ignored. Auto stores nothing.
void DebugMenuSettings::SetFromFieldValue(DebugItem& item, const engine::Json& value) {
    switch (item.ItemType) {
        case DebugMenuItemType::Integer: item.SetIntValue(ReadInt(value)); return;
        case DebugMenuItemType::Float: item.SetFloatValue(ReadFloat(value)); return;
        case DebugMenuItemType::Boolean: item.SetBoolValue(value.get<bool>()); return;
        case DebugMenuItemType::String: item.SetStringValue(value.get<std::string>()); return;
        case DebugMenuItemType::Vector2:
            item.SetVector2Value({value.at("x").get<float>(), value.at("y").get<float>()});
            return;
        case DebugMenuItemType::Vector3:
            item.SetVector3Value({value.at("x").get<float>(), value.at("y").get<float>(), value.at("z").get<float>()});
            return;
        case DebugMenuItemType::Color:
            item.SetColorValue({value.at("r").get<float>(), value.at("g").get<float>(), value.at("b").get<float>(),
                                value.at("a").get<float>()});
            return;
        case DebugMenuItemType::Enum: item.SetEnumValue(value.get<std::string>()); return;
        case DebugMenuItemType::Auto: return;
    }
}

void DebugMenuSettings::LogApplyError(const std::string& name, const std::string& message) {
    engine::Log::Error("Error applying debug item " + name + " to field: " + message);
}

void DebugMenuSettings::LogUpdateError(const std::string& name, const std::string& message) {
    engine::Log::Error("Error updating debug item " + name + " from object: " + message);
}

std::string DebugMenuSettings::ResolvePath(const std::string& path) {
    // Saving and loading both resolve their path here, so an empty one leads both to the same
    // file.
    if (!path.empty()) return path;
    return (engine::Storage::PersistentDataPath() / DEFAULT_SAVE_PATH).string();
}

void DebugMenuSettings::SaveToJson(const std::string& path) const {
    const std::string target = ResolvePath(path);
    engine::Json root = engine::Json::object();
    for (const auto& item : debugItems) {
        engine::Json entry = engine::Json::object();
        entry["type"] = item->TypeName;
        entry["description"] = item->Description;
        const auto value = item->GetValueAsJToken();
        // An unset value is written as null, which SetValueFromJToken turns back into unset on
        // loading.
        entry["value"] = value ? *value : engine::Json(nullptr);
        if (item->ItemType == DebugMenuItemType::Integer) {
            entry["min"] = item->MinIntValue;
            entry["max"] = item->MaxIntValue;
        } else if (item->ItemType == DebugMenuItemType::Float) {
            entry["min"] = ToJson(item->MinFloatValue);
            entry["max"] = ToJson(item->MaxFloatValue);
        } else if (item->ItemType == DebugMenuItemType::Enum && !item->EnumValues.empty()) {
            // The list does more than describe the item: when loading has to create it,
            // KindOfTypeName needs the list to see an enum.
            entry["enum_values"] = item->EnumValues;
        }
        root[item->Name] = std::move(entry);
    }
    try {
        // Turning the tree into text is inside the try as well, so a failure there is logged like
        // a failed write, and the success message is skipped.
        engine::Storage::WriteFileAtomic(target, engine::DumpJson(root, 2));
    } catch (const std::exception& e) {
        engine::Log::Error("Error saving debug settings: " + std::string(e.what()));
        return;
    }
    engine::Log::Info("Debug menu settings saved to " + target);
}

void DebugMenuSettings::LoadFromJson(const std::string& path) {
    const std::string source = ResolvePath(path);
    try {
        const std::optional<std::string> text = engine::Storage::ReadRegularFile(source, engine::Storage::MaxSaveBytes);
        // A missing file is no error: the items keep their present values.
        if (!text) {
            engine::Log::Warning("Debug settings file not found at " + source);
            return;
        }
        const engine::Json root = engine::ParseJson(*text);
        if (!root.is_object()) throw std::runtime_error("the file does not hold a JSON object");
        for (const auto& [name, entry] : root.items()) {
            // Entries are applied one after another. One that is no object is skipped, while one
            // that throws ends the load and leaves the earlier ones applied.
            if (!entry.is_object()) continue;
            const engine::Json* value = Member(entry, "value");
            const std::optional<engine::Json> token = value ? std::optional<engine::Json>(*value) : std::nullopt;
            const engine::Json* min = Member(entry, "min");
            const engine::Json* max = Member(entry, "max");
            // For an item already in the list the file supplies only the value and the bounds;
            // description, type and enum names stay as the program set them. A bound missing from
            // the file keeps its current number.
            if (const std::shared_ptr<DebugItem> item = GetItem(name)) {
                item->SetValueFromJToken(token);
                if (item->ItemType == DebugMenuItemType::Integer) {
                    if (min) item->MinIntValue = ReadInt(*min);
                    if (max) item->MaxIntValue = ReadInt(*max);
                } else if (item->ItemType == DebugMenuItemType::Float) {
                    if (min) item->MinFloatValue = ReadFloat(*min);
                    if (max) item->MaxFloatValue = ReadFloat(*max);
                }
                continue;
            }
            auto item = std::make_shared<DebugItem>();
            item->Name = name;
            const engine::Json* description = Member(entry, "description");
            // An entry may leave out its description or its type: the name then stands in for the
            // first and the string type for the second. A member of the wrong JSON type throws and
            // ends the load.
            item->Description = description ? description->get<std::string>() : name;
            const engine::Json* type = Member(entry, "type");
            item->TypeName = type ? type->get<std::string>() : std::string(DebugMenuTypeNames::String);
            const engine::Json* enumValues = Member(entry, "enum_values");
            item->ItemType = KindOfTypeName(item->TypeName, enumValues != nullptr);
            if (item->ItemType == DebugMenuItemType::Integer) {
                if (min) item->MinIntValue = ReadInt(*min);
                if (max) item->MaxIntValue = ReadInt(*max);
            } else if (item->ItemType == DebugMenuItemType::Float) {
                if (min) item->MinFloatValue = ReadFloat(*min);
                if (max) item->MaxFloatValue = ReadFloat(*max);
            } else if (item->ItemType == DebugMenuItemType::Enum) {
                // The pointer cannot be null here, since KindOfTypeName answers Enum only when it
                // was found.
                item->EnumValues = enumValues->get<std::vector<std::string>>();
            }
            item->SetValueFromJToken(token);
            // The item joins the list only once it is complete, so an entry that throws halfway
            // adds nothing.
            AddItem(std::move(item));
        }
        engine::Log::Info("Debug menu settings loaded from " + source);
    } catch (const std::exception& e) {
        engine::Log::Error("Error loading debug settings: " + std::string(e.what()));
    }
}

}  // namespace lexiburst
