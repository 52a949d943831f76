#include "engine/math/decimal_json.h"

#include <stdexcept>

#include "engine/json/json_codec.h"
#include "engine/json/json_error.h"

namespace engine {

Json JsonCodec<Decimal>::Write(const Decimal& value, JsonWriteContext&) {
    if (value.Scale() == 0) return value.Mantissa();
    // A double that holds these digits dumps as its shortest text, which is
    // these digits again.
    return value.ToDouble();
}

void JsonCodec<Decimal>::Read(const Json& json, Decimal& value) {
    if (json.is_number_integer()) {
        value = Decimal(json_detail::ReadSignedInteger(json, std::numeric_limits<std::int64_t>::min(),
                                                       std::numeric_limits<std::int64_t>::max()));
        return;
    }
    if (!json.is_number_float()) json_detail::Mismatch("a number", json);
    try {
        value = Decimal::FromDouble(json.get<double>());
    } catch (const std::out_of_range& e) {
        throw JsonError(e.what());
    }
}

}  // namespace engine
