#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/json_fwd.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace lexiburst {

// What an item holds. Auto is no supported kind.
enum class DebugMenuItemType : std::int32_t {
    Auto = 0,
    Integer = 1,
    Float = 2,
    Boolean = 3,
    Enum = 4,
    String = 5,
    Vector2 = 6,
    Vector3 = 7,
    Color = 8,
};

// The mark of a field offered as a debug item: its name, description and
// bounds. The item's kind comes from the field's type, not from ItemType.
struct DebugMenuItemAttribute {
    DebugMenuItemAttribute(std::string name, std::string description = {},
                           DebugMenuItemType itemType = DebugMenuItemType::Auto)
        : Name(std::move(name)), Description(std::move(description)), ItemType(itemType) {}

    std::string Name;
    std::string Description;
    DebugMenuItemType ItemType;
    std::int32_t MinValue = std::numeric_limits<std::int32_t>::min();
    std::int32_t MaxValue = std::numeric_limits<std::int32_t>::max();
    float FloatMinValue = std::numeric_limits<float>::lowest();
    float FloatMaxValue = std::numeric_limits<float>::max();
    std::vector<std::string> EnumExclude;
};

// The type names an item is saved with ("type") and recognised by on load.
struct DebugMenuTypeNames {
    static constexpr const char* Int = "int";
    static constexpr const char* Float = "float";
    static constexpr const char* Bool = "bool";
    static constexpr const char* String = "string";
    static constexpr const char* Vector2 = "vector2";
    static constexpr const char* Vector3 = "vector3";
    static constexpr const char* Color = "color";
};

// An enumeration offered as a debug item names itself and its values:
//   template <> struct DebugMenuEnum<MyEnum> {
//       static constexpr const char* TypeName = "MyEnum";
//       static std::vector<std::pair<MyEnum, std::string>> Values();  // in declaration order
//   };
template <typename E>
struct DebugMenuEnum;

class DebugMenuItem;

// One field of T as the debug menu sees it: its name, its mark (none for a
// field only refreshed by name), its kind and how to read and write it.
// T lists its fields, in declaration order, in
//   static std::vector<lexiburst::DebugMenuField<T>> DebugMenuFields();
template <typename T>
struct DebugMenuField {
    std::string FieldName;
    std::optional<DebugMenuItemAttribute> Attribute;
    std::string TypeName;
    DebugMenuItemType Kind = DebugMenuItemType::Auto;
    // An enumeration's names in declaration order.
    std::vector<std::string> EnumNames;
    // The field's value as JSON (an enumeration's as its name).
    std::function<engine::Json(const T&)> Read;
    // Sets the field to the item's value; throws when it cannot.
    std::function<void(T&, const DebugMenuItem&)> Write;
};

// One editable value, kept as JSON text.
class DebugMenuItem {
public:
    std::string Name;
    std::string Description;
    std::string TypeName;
    // Empty or none: unset.
    std::optional<std::string> JsonValue;
    std::int32_t MinIntValue = std::numeric_limits<std::int32_t>::min();
    std::int32_t MaxIntValue = std::numeric_limits<std::int32_t>::max();
    float MinFloatValue = std::numeric_limits<float>::lowest();
    float MaxFloatValue = std::numeric_limits<float>::max();
    std::vector<std::string> EnumValues;
    DebugMenuItemType ItemType = DebugMenuItemType::Auto;
    // Runs after every set; not saved.
    std::function<void()> OnValueChanged;

    bool IsSet() const { return JsonValue && !JsonValue->empty(); }

    // Each setter stores the value and runs OnValueChanged. Numbers are held
    // to the item's bounds.
    void SetIntValue(std::int32_t value);
    void SetFloatValue(float value);
    void SetBoolValue(bool value);
    void SetStringValue(const std::string& value);
    void SetVector2Value(engine::Vector2 value);
    void SetVector3Value(engine::Vector3 value);
    void SetColorValue(engine::Color value);
    // Only a name of EnumValues is stored; any other changes nothing.
    void SetEnumValue(const std::string& name);

    // What the item holds, its kind's default when unset or of another
    // kind. No bounds apply.
    std::int32_t GetIntValue() const;
    float GetFloatValue() const;
    bool GetBoolValue() const;
    std::string GetStringValue() const;
    engine::Vector2 GetVector2Value() const;
    engine::Vector3 GetVector3Value() const;
    engine::Color GetColorValue() const;
    std::string GetEnumValue() const;

    // The value as JSON; text that is no JSON reads as a JSON string. None
    // when unset.
    std::optional<engine::Json> GetValueAsJToken() const;
    // Stores the token as it is (a string's bare text, none for no token or
    // JSON null), without bounds, then runs OnValueChanged.
    void SetValueFromJToken(const std::optional<engine::Json>& token);

private:
    void Store(const engine::Json& value);
    void Changed() const;
};

// A list of debug items a debug menu can show and edit, bound to fields of
// objects, saved to and loaded from "debug_settings.json". Main thread only.
class DebugMenuSettings {
public:
    using DebugItem = DebugMenuItem;
    static constexpr const char* DEFAULT_SAVE_PATH = "debug_settings.json";

    const std::vector<std::shared_ptr<DebugItem>>& DebugItems() const { return debugItems; }

    // The first item of exactly that name, or none.
    std::shared_ptr<DebugItem> GetItem(const std::string& name) const;
    // Replaces every item of the same name.
    void AddItem(std::shared_ptr<DebugItem> item);
    void RemoveItem(const std::string& name);
    void ClearItems() { debugItems.clear(); }

    // An item per marked field of the target, in the order T lists them,
    // each writing back into its field when it changes. The items hold the
    // target weakly: once it is gone they write nothing.
    template <typename T>
    void CreateItemsFromObject(const std::shared_ptr<T>& target);
    // Sets every item named like a field of the target from that field.
    template <typename T>
    void UpdateItemsFromObject(const std::shared_ptr<T>& target);

    // An empty path is "debug_settings.json" in the persistent data folder.
    void SaveToJson(const std::string& path = {}) const;
    void LoadFromJson(const std::string& path = {});

    static std::string ResolvePath(const std::string& path);

    std::vector<std::shared_ptr<DebugItem>> debugItems;

private:
    // Sets the item from a field's value, by the item's kind.
    static void SetFromFieldValue(DebugItem& item, const engine::Json& value);
    static void LogApplyError(const std::string& name, const std::string& message);
    static void LogUpdateError(const std::string& name, const std::string& message);
    static std::vector<std::string> AllowedEnumValues(const std::vector<std::string>& names,
                                                      const std::vector<std::string>& excluded);
};

// Field entries by the member's type: int32, float, bool, std::string,
// engine::Vector2, engine::Vector3, engine::Color and enumerations with a
// DebugMenuEnum; any other type gives an Auto field that is never written.
template <typename T, typename M>
DebugMenuField<T> DebugMenuFieldOf(std::string fieldName, M T::*member,
                                   std::optional<DebugMenuItemAttribute> attribute = std::nullopt,
                                   std::string otherTypeName = "object");

namespace debug_menu_detail {
engine::Json ToJson(std::int32_t value);
engine::Json ToJson(float value);
engine::Json ToJson(bool value);
engine::Json ToJson(const std::string& value);
engine::Json ToJson(engine::Vector2 value);
engine::Json ToJson(engine::Vector3 value);
engine::Json ToJson(engine::Color value);
[[noreturn]] void ThrowUnknownEnumName(const std::string& name);
}  // namespace debug_menu_detail

template <typename T, typename M>
DebugMenuField<T> DebugMenuFieldOf(std::string fieldName, M T::*member, std::optional<DebugMenuItemAttribute> attribute,
                                   std::string otherTypeName) {
    DebugMenuField<T> field;
    field.FieldName = std::move(fieldName);
    field.Attribute = std::move(attribute);
    const auto read = [member](const auto& target) { return debug_menu_detail::ToJson(target.*member); };
    if constexpr (std::is_same_v<M, std::int32_t>) {
        field.TypeName = DebugMenuTypeNames::Int;
        field.Kind = DebugMenuItemType::Integer;
        field.Read = read;
        field.Write = [member](T& target, const DebugMenuItem& item) { target.*member = item.GetIntValue(); };
    } else if constexpr (std::is_same_v<M, float>) {
        field.TypeName = DebugMenuTypeNames::Float;
        field.Kind = DebugMenuItemType::Float;
        field.Read = read;
        field.Write = [member](T& target, const DebugMenuItem& item) { target.*member = item.GetFloatValue(); };
    } else if constexpr (std::is_same_v<M, bool>) {
        field.TypeName = DebugMenuTypeNames::Bool;
        field.Kind = DebugMenuItemType::Boolean;
        field.Read = read;
        field.Write = [member](T& target, const DebugMenuItem& item) { target.*member = item.GetBoolValue(); };
    } else if constexpr (std::is_same_v<M, std::string>) {
        field.TypeName = DebugMenuTypeNames::String;
        field.Kind = DebugMenuItemType::String;
        field.Read = read;
        field.Write = [member](T& target, const DebugMenuItem& item) { target.*member = item.GetStringValue(); };
    } else if constexpr (std::is_same_v<M, engine::Vector2>) {
        field.TypeName = DebugMenuTypeNames::Vector2;
        field.Kind = DebugMenuItemType::Vector2;
        field.Read = read;
        field.Write = [member](T& target, const DebugMenuItem& item) { target.*member = item.GetVector2Value(); };
    } else if constexpr (std::is_same_v<M, engine::Vector3>) {
        field.TypeName = DebugMenuTypeNames::Vector3;
        field.Kind = DebugMenuItemType::Vector3;
        field.Read = read;
        field.Write = [member](T& target, const DebugMenuItem& item) { target.*member = item.GetVector3Value(); };
    } else if constexpr (std::is_same_v<M, engine::Color>) {
        field.TypeName = DebugMenuTypeNames::Color;
        field.Kind = DebugMenuItemType::Color;
        field.Read = read;
        field.Write = [member](T& target, const DebugMenuItem& item) { target.*member = item.GetColorValue(); };
    } else if constexpr (std::is_enum_v<M>) {
        field.TypeName = DebugMenuEnum<M>::TypeName;
        field.Kind = DebugMenuItemType::Enum;
        for (const auto& [value, name] : DebugMenuEnum<M>::Values()) field.EnumNames.push_back(name);
        field.Read = [member](const T& target) {
            for (const auto& [value, name] : DebugMenuEnum<M>::Values())
                if (value == target.*member) return debug_menu_detail::ToJson(name);
            return debug_menu_detail::ToJson(std::string());
        };
        field.Write = [member](T& target, const DebugMenuItem& item) {
            const std::string wanted = item.GetEnumValue();
            for (const auto& [value, name] : DebugMenuEnum<M>::Values())
                if (name == wanted) {
                    target.*member = value;
                    return;
                }
            debug_menu_detail::ThrowUnknownEnumName(wanted);
        };
    } else {
        field.TypeName = std::move(otherTypeName);
        field.Kind = DebugMenuItemType::Auto;
    }
    return field;
}

template <typename T>
void DebugMenuSettings::CreateItemsFromObject(const std::shared_ptr<T>& target) {
    if (!target) return;
    for (DebugMenuField<T>& field : T::DebugMenuFields()) {
        if (!field.Attribute) continue;
        const DebugMenuItemAttribute& attribute = *field.Attribute;
        auto item = std::make_shared<DebugItem>();
        item->Name = attribute.Name;
        item->Description = attribute.Description;
        item->TypeName = field.TypeName;
        item->ItemType = field.Kind;
        if (field.Kind == DebugMenuItemType::Integer) {
            item->MinIntValue = attribute.MinValue;
            item->MaxIntValue = attribute.MaxValue;
        } else if (field.Kind == DebugMenuItemType::Float) {
            item->MinFloatValue = attribute.FloatMinValue;
            item->MaxFloatValue = attribute.FloatMaxValue;
        } else if (field.Kind == DebugMenuItemType::Enum) {
            item->EnumValues = AllowedEnumValues(field.EnumNames, attribute.EnumExclude);
        }
        // No callback yet: the first value writes nothing back.
        if (field.Read) SetFromFieldValue(*item, field.Read(*target));
        AddItem(item);
        if (!field.Write) continue;
        DebugItem* bound = item.get();  // the callback lives in the item
        item->OnValueChanged = [bound, weak = std::weak_ptr<T>(target), write = field.Write] {
            try {
                if (const std::shared_ptr<T> live = weak.lock()) write(*live, *bound);
            } catch (const std::exception& e) {
                LogApplyError(bound->Name, e.what());
            }
        };
    }
}

template <typename T>
void DebugMenuSettings::UpdateItemsFromObject(const std::shared_ptr<T>& target) {
    if (!target) return;
    const std::vector<DebugMenuField<T>> fields = T::DebugMenuFields();
    const std::vector<std::shared_ptr<DebugItem>> items = debugItems;
    for (const auto& item : items) {
        const DebugMenuField<T>* field = nullptr;
        for (const auto& candidate : fields)
            if (candidate.FieldName == item->Name) {
                field = &candidate;
                break;
            }
        if (!field || !field->Read) continue;
        try {
            SetFromFieldValue(*item, field->Read(*target));
        } catch (const std::exception& e) {
            LogUpdateError(item->Name, e.what());
        }
    }
}

}  // namespace lexiburst
