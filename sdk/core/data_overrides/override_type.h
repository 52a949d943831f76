#pragma once

#include "engine/json/json_fwd.h"

namespace bfn {

// What kind of replacement an override names. Written in JSON as text:
// "data_asset" and "json_file".
enum class OverrideType {
    DataAsset = 0,
    JsonFile = 1,
};

}  // namespace bfn

// The kind is declared for text in JSON. Reading also takes the integer
// value, and the names without regard to letter case.
template <>
struct engine::JsonCodec<bfn::OverrideType> {
    static Json Write(const bfn::OverrideType& value, JsonWriteContext& ctx);
    static void Read(const Json& json, bfn::OverrideType& value);
};
