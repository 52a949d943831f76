#pragma once

#include <string>
#include <utility>

#include "engine/json/json_fields.h"
#include "sdk/core/serialization/no_leading_underscore_snake_case_naming_strategy.h"

namespace bfn {

// SDK records are opt-in: each field in the table is a member, and its key
// comes from the field's name through the naming strategy unless the field
// names its key with engine::JsonField("key", &Record::_field).
template <typename Codec = void, typename Owner, typename Member>
auto SnakeCaseJsonField(std::string_view fieldName, Member Owner::*member) {
    return engine::JsonField<Codec>(NoLeadingUnderscoreSnakeCaseNamingStrategy::ResolvePropertyName(fieldName), member);
}

}  // namespace bfn

// The key is made from the field's own name, so the two cannot drift apart:
//   BFN_JSON_FIELD(AppInfoData, _installDate)            -> "install_date"
//   BFN_JSON_FIELD_WITH(Record, _items, SomeConverter<A, B>)
#define BFN_JSON_FIELD(Record, field) ::bfn::SnakeCaseJsonField(#field, &Record::field)
#define BFN_JSON_FIELD_WITH(Record, field, ...) ::bfn::SnakeCaseJsonField<__VA_ARGS__>(#field, &Record::field)
