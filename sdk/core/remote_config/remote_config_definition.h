#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/json/json.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/config_info.h"
#include "sdk/core/remote_config/config_record.h"
#include "sdk/core/remote_config/remote_config_attribute.h"
#include "sdk/core/validation/validatable.h"

namespace bfn {

// A record type as remote configuration handles it without knowing it:
// its identity, its names for messages, and how a JSON token becomes one.
class ConfigRecordType {
public:
    template <typename T>
    static ConfigRecordType Of() {
        static_assert(std::is_default_constructible_v<T>, "a remote-config record is made empty, then filled");
        ConfigRecordType type(typeid(T));
        type._derivesFromConfigInfo = std::is_base_of_v<ConfigInfo, T>;
        type._convert = [](const engine::Json& token) {
            auto record = std::make_shared<T>();
            engine::FromJson(token, *record);
            return MakeConfigRecord(std::move(record));
        };
        if constexpr (std::is_base_of_v<IValidatable, T>) {
            type._validate = [](const ConfigRecord& record) -> std::optional<ValidationResult> {
                const auto typed = ConfigRecordAs<T>(record);
                if (!typed) return std::nullopt;
                return ValidatableExtensions::Validate(static_cast<const IValidatable&>(*typed));
            };
        }
        return type;
    }

    std::type_index Index() const { return _index; }
    // Without namespaces, as in validation messages ("ChapterSetConfig").
    const std::string& SimpleName() const { return _simpleName; }
    // With namespaces, as in deserialization messages.
    const std::string& FullName() const { return _fullName; }
    bool DerivesFromConfigInfo() const { return _derivesFromConfigInfo; }
    bool IsValidatable() const { return static_cast<bool>(_validate); }

    // A new record read from the token with the record's own field table.
    // Throws engine::JsonError.
    ConfigRecord Convert(const engine::Json& token) const { return _convert(token); }
    // The record's own checks; nothing for a type that has none.
    std::optional<ValidationResult> Validate(const ConfigRecord& record) const {
        return _validate ? _validate(record) : std::nullopt;
    }

    bool operator==(const ConfigRecordType& other) const { return _index == other._index; }

private:
    explicit ConfigRecordType(const std::type_info& type)
        : _index(type), _simpleName(SimpleTypeName(type)), _fullName(engine::json_detail::TypeName(type)) {}

    std::type_index _index;
    std::string _simpleName;
    std::string _fullName;
    bool _derivesFromConfigInfo = false;
    std::function<ConfigRecord(const engine::Json&)> _convert;
    std::function<std::optional<ValidationResult>(const ConfigRecord&)> _validate;
};

// Where one record type lives in the remote-configuration document. The key
// is a member path with names joined by "."; the empty key is the whole
// document. A required record that is missing rejects the whole document.
struct RemoteConfigDefinition {
    template <typename T>
    static RemoteConfigDefinition Of(std::string key, bool isRequired = false) {
        return RemoteConfigDefinition{ConfigRecordType::Of<T>(), std::move(key), isRequired};
    }

    ConfigRecordType ConfigType;
    std::string Key;
    bool IsRequired = false;
};

}  // namespace bfn
