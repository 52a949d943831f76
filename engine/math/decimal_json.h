#pragma once

#include "engine/json/json_fwd.h"
#include "engine/math/decimal.h"

namespace engine {

// A decimal is a JSON number. A whole number is read and written exactly as
// an integer; a number with a fraction is read from its digits as written
// and written as its own digits, as far as a JSON number of this layer (a
// double) carries them: fifteen significant digits always do. Trailing zeros
// of a fraction are not kept in the text (1.50 is written 1.5).
template <>
struct JsonCodec<Decimal> {
    static Json Write(const Decimal& value, JsonWriteContext& ctx);
    static void Read(const Json& json, Decimal& value);
};

}  // namespace engine
