/*
 * Reads a colour off a gradient at a given time and maps gradients to and from JSON. Evaluate runs
 * the Sample template twice, over the colour keys and then the alpha keys, so the two lists may
 * differ in length and times. The JSON side is a field table per struct plus a codec that stores
 * the mode by name.
 */
#include "engine/math/gradient.h"

#include <algorithm>
#include <cmath>

#include "engine/json/json_fields.h"

namespace engine {

namespace {

// Reads one channel of keys: the key pair around the time, and how far along.
template <typename Key, typename Value, typename Read>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value none, Read read) {
    if (keys.empty()) return none;
    // Sorting pointers leaves the caller's keys in their own order; the stable sort keeps keys of
    // equal time in list order.
    std::vector<const Key*> sorted;
    sorted.reserve(keys.size());
    for (const Key& key : keys) sorted.push_back(&key);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Key* a, const Key* b) { return a->time < b->time; });
    // NaN has to leave here, since the search below cannot place it. Past both checks the time
    // lies strictly between the first and last key, so at least two keys exist and the search
    // stops in range.
    if (std::isnan(time) || time <= sorted.front()->time) return read(*sorted.front());
    if (time >= sorted.back()->time) return read(*sorted.back());
    std::size_t next = 1;
    while (sorted[next]->time < time) ++next;
    const Key& b = *sorted[next];
    if (mode == GradientMode::Fixed || b.time == time) return read(b);
    const Key& a = *sorted[next - 1];
    // Here a.time is below time and b.time above it, so the divisor is positive: keys at 0.2 and
    // 0.6 with time 0.3 give t = 0.25.
    const float t = (time - a.time) / (b.time - a.time);
    return Value::Lerp(read(a), read(b), t);
}

// Gives a float the static Lerp that Sample calls on its value type.
struct Scalar {
    float v;
    static Scalar Lerp(Scalar a, Scalar b, float t) { return {a.v + (b.v - a.v) * t}; }
};

}  // namespace

Color Gradient::Evaluate(float time) const {
    Color c = Sample(colorKeys, time, mode, Color::white(), [](const GradientColorKey& k) { return k.color; });
    // Overwrites whatever alpha the colour keys carried.
    c.a = Sample(alphaKeys, time, mode, Scalar{1.0f}, [](const GradientAlphaKey& k) { return Scalar{k.alpha}; }).v;
    return c;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
}

const JsonFieldTable<GradientColorKey>& GradientColorKey::JsonFields() {
    static const auto table = MakeJsonFields<GradientColorKey>(JsonField("color", &GradientColorKey::color),
                                                               JsonField("time", &GradientColorKey::time));
    return table;
}

const JsonFieldTable<GradientAlphaKey>& GradientAlphaKey::JsonFields() {
    static const auto table = MakeJsonFields<GradientAlphaKey>(JsonField("alpha", &GradientAlphaKey::alpha),
                                                               JsonField("time", &GradientAlphaKey::time));
    return table;
}

const JsonFieldTable<Gradient>& Gradient::JsonFields() {
    static const auto table = MakeJsonFields<Gradient>(JsonField("colorKeys", &Gradient::colorKeys),
                                                       JsonField("alphaKeys", &Gradient::alphaKeys),
                                                       JsonField("mode", &Gradient::mode));
    return table;
}

Json JsonCodec<GradientMode>::Write(const GradientMode& value, JsonWriteContext&) {
    return value == GradientMode::Fixed ? "Fixed" : "Blend";
}

void JsonCodec<GradientMode>::Read(const Json& json, GradientMode& value) {
    if (!json.is_string()) json_detail::Mismatch("a gradient mode name", json);
    const std::string name = json.get<std::string>();
    // Names match case-sensitively; an unknown one throws and leaves value as it was.
    if (name == "Blend") value = GradientMode::Blend;
    else if (name == "Fixed") value = GradientMode::Fixed;
    else throw JsonError("unknown gradient mode \"" + name + "\" (Blend or Fixed)");
}

}  // namespace engine
