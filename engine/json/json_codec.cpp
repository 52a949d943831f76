/*
 * Holds the codec bodies that need no template argument. The reads check the kind of the JSON
 * value first and report a mismatch as JsonError, the type the container codecs catch to add a
 * path; the library's own exception would pass them by. The target is assigned only after the
 * checks, so a failed scalar read leaves it as it was.
 */
#include "engine/json/json_codec.h"

#include <cmath>

namespace engine {

Json EmptyJsonObject() { return Json::object(); }

Json EmptyJsonArray() { return Json::array(); }

namespace json_detail {

// The library's type name is "number" for integers and fractions alike, so integers are split off
// first to keep messages such as "expected a boolean, got integer" precise.
std::string KindName(const Json& json) {
    if (json.is_number_integer()) return "integer";
    if (json.is_number_float()) return "number";
    return json.type_name();
}

void Mismatch(const char* expected, const Json& json) {
    throw JsonError(std::string("expected ") + expected + ", got " + KindName(json));
}

namespace {

// A whole number written with a fraction part ("3.0") is still that integer.
double WholeNumber(const Json& json) {
    const double d = json.get<double>();
    // 3.5 differs from its truncation 3.0 and is refused. NaN is unequal to itself, so it is
    // refused here too.
    if (d != std::trunc(d)) Mismatch("an integer", json);
    return d;
}

}  // namespace

std::int64_t ReadSignedInteger(const Json& json, std::int64_t low, std::int64_t high) {
    // Must come before the signed branch, because is_number_integer is also true for unsigned
    // values. Comparing as unsigned keeps 9223372036854775808 from turning negative and slipping
    // under the upper bound.
    if (json.is_number_unsigned()) {
        const auto v = json.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(high)) throw JsonError("integer out of range");
        return static_cast<std::int64_t>(v);
    }
    if (json.is_number_integer()) {
        const auto v = json.get<std::int64_t>();
        if (v < low || v > high) throw JsonError("integer out of range");
        return v;
    }
    if (json.is_number_float()) {
        const double d = WholeNumber(json);
        // The lowest value is a power of two and the range is symmetric about
        // it, so both bounds are exact as doubles.
        const double lowest = static_cast<double>(low);
        // For an 8-bit target, low is -128, so -128.0 and 127.0 pass and 128.0 fails. Infinity
        // equals its own truncation and gets past WholeNumber, but is stopped here before the
        // cast.
        if (!(d >= lowest && d < -lowest)) throw JsonError("integer out of range");
        return static_cast<std::int64_t>(d);
    }
    Mismatch("an integer", json);
}

std::uint64_t ReadUnsignedInteger(const Json& json, std::uint64_t high) {
    if (json.is_number_unsigned()) {
        const auto v = json.get<std::uint64_t>();
        if (v > high) throw JsonError("integer out of range");
        return v;
    }
    if (json.is_number_integer()) {
        const auto v = json.get<std::int64_t>();
        if (v < 0 || static_cast<std::uint64_t>(v) > high) throw JsonError("integer out of range");
        return static_cast<std::uint64_t>(v);
    }
    // For an 8-bit target the exclusive bound is 256. For 64 bits the highest value already rounds
    // up to 2^64 as a double, and adding 1.0 leaves it there.
    if (json.is_number_float()) {
        const double d = WholeNumber(json);
        // One past the highest value is a power of two, exact as a double.
        if (!(d >= 0.0 && d < static_cast<double>(high) + 1.0)) throw JsonError("integer out of range");
        return static_cast<std::uint64_t>(d);
    }
    Mismatch("an integer", json);
}

double ReadFloatingPoint(const Json& json, double largest) {
    if (!json.is_number()) Mismatch("a number", json);
    const double d = json.get<double>();
    // Only finite values are limited: 1e39 is refused for a float, whose cast would otherwise be
    // undefined, while infinity and NaN pass through.
    if (std::isfinite(d) && std::fabs(d) > largest) throw JsonError("number out of range");
    return d;
}

Json WriteSinglePrecision(float value) {
    // Non-finite values skip the trip through text and stay doubles, which the library prints as
    // null.
    if (std::isfinite(value)) return *ParseDoubleInvariant(FormatInvariant(value));
    return static_cast<double>(value);
}

}  // namespace json_detail

Json JsonCodec<bool>::Write(const bool& value, JsonWriteContext&) { return value; }

void JsonCodec<bool>::Read(const Json& json, bool& value) {
    if (!json.is_boolean()) json_detail::Mismatch("a boolean", json);
    value = json.get<bool>();
}

Json JsonCodec<std::string>::Write(const std::string& value, JsonWriteContext&) { return value; }

void JsonCodec<std::string>::Read(const Json& json, std::string& value) {
    if (!json.is_string()) json_detail::Mismatch("a string", json);
    value = json.get<std::string>();
}

Json JsonCodec<Json>::Write(const Json& value, JsonWriteContext&) { return value; }

void JsonCodec<Json>::Read(const Json& json, Json& value) { value = json; }

Json JsonCodec<DateTime>::Write(const DateTime& value, JsonWriteContext&) { return value.ToIso8601(); }

void JsonCodec<DateTime>::Read(const Json& json, DateTime& value) {
    if (!json.is_string()) json_detail::Mismatch("an ISO 8601 date-time string", json);
    // A string that does not parse throws below, quoting the text, and the previous date stays in
    // place.
    const auto parsed = DateTime::ParseIso8601(json.get_ref<const std::string&>());
    if (!parsed) throw JsonError("not an ISO 8601 date-time: \"" + json.get<std::string>() + "\"");
    value = *parsed;
}

}  // namespace engine
